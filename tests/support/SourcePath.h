#pragma once

#include <cstdlib>
#include <filesystem>

namespace gc_test {

// A file of the source tree named as the compiler saw it (__FILE__). That name is absolute, or relative to the
// build folder when the compiler is given relative paths (ccache with a base folder does that), and the tests do
// not run in the build folder. A relative name is found again below the source root, the folder that holds the
// resources folder the tests are given (GC_RESOURCES).
inline std::filesystem::path SourcePath(const char* file) {
    std::filesystem::path path(file);
    const char* resources = std::getenv("GC_RESOURCES");
    if (path.is_absolute() || !resources || !*resources) return path;
    std::filesystem::path inside;
    for (const auto& part : path)
        if (part != ".." && part != ".") inside /= part;
    return std::filesystem::path(resources).parent_path() / inside;
}

} // namespace gc_test
