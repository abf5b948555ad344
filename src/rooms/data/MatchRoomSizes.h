#pragma once

namespace Game {

// How many players a room holds: a co-operative room and a king-fight room. The scene table reads them for a
// stage's player count; the room manager names them as its own (MatchRoomManager::PVECount, PVPCount).
struct MatchRoomSizes {
    static constexpr int PVECount = 4;
    static constexpr int PVPCount = 4;
};

} // namespace Game
