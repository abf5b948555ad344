#include "core/client/GameControlLauncher.h"

#include "core/GameControl.h"

namespace Game {

void GameControlLauncher::Start() {
    GameControl::Instance();
}

} // namespace Game
