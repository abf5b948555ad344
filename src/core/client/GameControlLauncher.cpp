/*
 * Calls GameControl::Instance() for its side effect alone; the returned object is dropped.
 */
#include "core/client/GameControlLauncher.h"

#include "core/model/GameControl.h"

namespace Game {

void GameControlLauncher::Start() {
    GameControl::Instance();
}

} // namespace Game
