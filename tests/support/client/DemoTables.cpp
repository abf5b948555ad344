/*
 * Registers the client's tables, then loads them from the folder in GC_RESOURCES or, when that is
 * unset, the source tree's resources folder.
 */
#include "support/client/DemoTables.h"

#include <cstdlib>
#include <string>

#include "content/StaticDataHelper.h"
#include "core/client/CoreRegistration.h"
#include "support/SourceDir.h"

namespace gc_test {

int LoadDemoTables() {
    Game::RegisterCoreTables();
    Game::RegisterSubsystemTables();
    const char* root = std::getenv("GC_RESOURCES");
    return Game::StaticDataHelper::LoadBoundTables(root ? std::string(root) : (SourceDir() / "resources").string());
}

} // namespace gc_test
