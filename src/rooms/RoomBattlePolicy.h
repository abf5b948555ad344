#pragma once

#include <optional>

namespace Game {

// The rules of the room battle being played. So far whether remote players may be hit on this client and the
// level's end; the co-operative, king and one-against-one rules land with the rooms.
class RoomBattlePolicy {
public:
    virtual ~RoomBattlePolicy() = default;

    bool IsRemotePlayerCanBeHit = true;
    // The level is over, won or lost; remembered until the room's rules act on it.
    std::optional<bool> LevelOverSuccess;

    virtual void OnLevelOver(bool success) { LevelOverSuccess = success; }
};

} // namespace Game
