#pragma once

#include <optional>

namespace Game {

class DamageInfo;
class GNetCharacter;

// The rules of the room battle being played. So far whether remote players may be hit on this client and the
// level's end; the co-operative, king and one-against-one rules land with the rooms.
class RoomBattlePolicy {
public:
    virtual ~RoomBattlePolicy() = default;

    bool IsRemotePlayerCanBeHit = true;
    // The level is over, won or lost; remembered until the room's rules act on it.
    std::optional<bool> LevelOverSuccess;

    virtual void OnLevelOver(bool success) { LevelOverSuccess = success; }
    // Whether the room handles the death of this networked fighter (the single-player revive is then skipped).
    virtual bool CheckReviveProcess(GNetCharacter& /*inCharacter*/) { return false; }
    // A networked fighter took a hit or heal on this client.
    virtual void OnDamaged(GNetCharacter& /*inCharacter*/, const DamageInfo& /*inInfo*/) {}
};

} // namespace Game
