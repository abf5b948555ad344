#pragma once

#include "rooms/RoomBattlePolicy.h"

namespace Game {

// The king room's battle policy. So far its camp and hit rules (remote players in the player camp, open to hits)
// and the marker effect it puts over the own side's fighters, which the stored-team fight's replay uses too.
class PVPBattlePolicy : public RoomBattlePolicy {
public:
    static constexpr const char* PlayerEffectFile = "FX_KingTarget";

    CampEnum RemotePlayerCamp() const override { return CampEnum::PLAYER_CAMP; }
    bool IsRemotePlayerCanBeHit() const override { return true; }
};

} // namespace Game
