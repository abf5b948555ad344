#pragma once

#include "rooms/RoomBattlePolicy.h"

namespace Game {

// The one-against-one room's battle policy. So far its camp and hit rules: the opponent stands in the enemy camp
// and can be hit.
class PVP1V1BattlePolicy : public RoomBattlePolicy {
public:
    CampEnum RemotePlayerCamp() const override { return CampEnum::ENEMY_CAMP; }
    bool IsRemotePlayerCanBeHit() const override { return true; }
};

} // namespace Game
