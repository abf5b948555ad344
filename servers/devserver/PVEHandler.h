#pragma once

#include <cstdint>

namespace devserver {

class DevRouteTable;

// Co-operative boss rooms kept by the store for every account: opening one for a scene, the room list with the
// rooms the account has fought in, one room, letting others join, the damage ranking and (GM accounts) dealing
// damage to a room's boss.
class PVEHandler {
public:
    // The boss HP a new room starts with, and the hours its window stays open.
    static constexpr std::int64_t BossRoomHP = 100000;
    static constexpr int BossRoomHours = 24;
    // How many rows the ranking answers.
    static constexpr int RankRows = 3;

    static void Register(DevRouteTable& table);
};

} // namespace devserver
