#pragma once

#include "core/ClientServices.h"
#include "core/ui/ScreenRouter.h"
#include "items/ItemsInstall.h"

namespace gc_test {

// The screen router on the set with every folder's screens that other folders open registered on it, as core's
// install and the folders' installs set them at start-up, for fixtures that install only some folders.
inline void RegisterFolderScreens(Game::ClientServices& services) {
    Game::ScreenRouter::Install(services);
    Game::RegisterItemScreens(services);
}

} // namespace gc_test
