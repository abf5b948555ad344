#pragma once

namespace devserver {

class DevRouteTable;

// The world boss routes: one boss for every account, born at 00:00 of the game clock with the first query of the
// day in the first world boss scene, living the day; its damage is the sum of the players' damages, which the
// query ranks. The GM routes (GM accounts only) delete, end, rebirth and move on the boss, set its end and the
// account's damage.
class WorldBossHandler {
public:
    static void Register(DevRouteTable& table);
};

} // namespace devserver
