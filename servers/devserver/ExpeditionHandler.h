#pragma once

namespace devserver {

class DevRouteTable;

// The expedition routes: the day's run of fifteen stages against stored teams (all fifteen teams of the day come
// with the run), started over on a new game-clock day, and the GM routes that set, restart and win a stage (GM
// accounts only).
class ExpeditionHandler {
public:
    // The stored teams of a day: one a stage.
    static constexpr int TeamsADay = 15;

    static void Register(DevRouteTable& table);
};

} // namespace devserver
