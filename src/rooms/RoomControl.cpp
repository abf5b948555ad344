#include "rooms/RoomControl.h"

#include "engine/base/Log.h"
#include "rooms/RoomBattlePolicy.h"

namespace Game {

void RoomControl::OnLevelInit() {
    IsLevelInit = true;
    eng::log::Info("room: the level is set up");
}

} // namespace Game
