/*
 * Turns a failed or completed level into one success flag and passes it to the battle policy of
 * the current room. Time-out and player death arrive through OnWaveFail too.
 */
#include "rooms/RoomNetLevelDesignPolicy.h"

#include "engine/base/Log.h"
#include "rooms/RoomBattlePolicy.h"
#include "rooms/RoomControl.h"
#include "rooms/RoomNetworkManager.h"

namespace Game {

void RoomNetLevelDesignPolicy::OnWaveFail(MissionComplateType inFailType) {
    eng::log::Info("room level failed: {}", MissionComplateTypeName(inFailType));
    TellLevelOver(false);
}

void RoomNetLevelDesignPolicy::OnWaveCompleted() {
    TellLevelOver(true);
}

void RoomNetLevelDesignPolicy::TellLevelOver(bool success) {
    // The link, its room control and the battle policy may each be absent; the outcome is then
    // logged and dropped.
    RoomNetworkManager* room = RoomNetworkManager::Instance();
    Game::RoomControl* control = room ? room->RoomControl.Get() : nullptr;
    if (!control || !control->BattlePolicy) {
        eng::log::Warning("room level over ({}), but the room has no battle rules", success ? "won" : "lost");
        return;
    }
    control->BattlePolicy->OnLevelOver(success);
}

} // namespace Game
