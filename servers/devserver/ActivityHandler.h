#pragma once

#include <nlohmann/json_fwd.hpp>

#include "engine/base/DateTime.h"

namespace Game {
class SceneStaticData;
}

namespace devserver {

class DevRouteTable;
class DevStore;
struct DevAccount;

// The activities of the demo: the play records of an account (counting a play at the end of an activity stage, the
// paid buy-back of the day's plays), the schedule groups, the login overrides and the computer-made opponents.
class ActivityHandler {
public:
    static void Register(DevRouteTable& table);
    // A rewarded end of a stage of an activity counts one play (not for an expedition); any end of one makes
    // the account's record when it has none.
    static void CountPlay(DevAccount& account, const Game::SceneStaticData& scene, bool rewarded);
    // The login reply's "SActivity": the store's activity overrides as a list of rows ("Datas") with "ID",
    // "Count", "Weeks" and, when set, "EndTime".
    static nlohmann::ordered_json ServerActivityOf(const DevStore& store);
    // The schedule on the game clock of now: the limited-time rows (group "10") in a weekly rotation from this
    // week's Monday 00:00 for four weeks, and every other row outside group "99" in a group of its own, open from
    // a week ago to a year from today.
    static nlohmann::ordered_json ScheduleOf(eng::DateTime now);
};

} // namespace devserver
