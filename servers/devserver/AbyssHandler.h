#pragma once

namespace devserver {

class DevRouteTable;

// The abyss routes: each week an account joins a set of at most 20 players of its layer; the set's records come
// with the query, ranked by progress. At the first query of a new week the account's layer moves by its rank and
// progress of the last week, and that week's reward (the abyss reward row of its layer) comes with the reply once.
// The GM routes (GM accounts only) start the week over, move the account on a week and set its progress.
class AbyssHandler {
public:
    static void Register(DevRouteTable& table);
};

} // namespace devserver
