#pragma once

#include <cstdint>
#include <string>

namespace devserver {

class DevRouteTable;
struct DevAccount;
class DevStore;

// The world boss routes: one boss for every account, born at 00:00 of the game clock with the first query of the
// day in the first world boss scene, living the day; its damage is the sum of the players' damages, which the
// query ranks. The GM routes (GM accounts only) delete, end, rebirth and move on the boss, set its end and the
// account's damage.
class WorldBossHandler {
public:
    static void Register(DevRouteTable& table);
    // The end of a room fight of the account in a scene: a fight of today's boss scene adds its damage to the
    // account's row (its total, its best fight, its fights), as the room's end of fight reports it. True when the
    // scene was the boss's.
    static bool EndRoomFight(const DevAccount& account, DevStore& store, const std::string& scene, std::int64_t damage);
};

} // namespace devserver
