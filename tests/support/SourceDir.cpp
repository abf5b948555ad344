/*
 * Turns the GC_SOURCE_DIR macro into a filesystem path.
 */
#include "support/SourceDir.h"

namespace gc_test {

std::filesystem::path SourceDir() {
    return GC_SOURCE_DIR;
}

} // namespace gc_test
