#pragma once

namespace Game {
class SceneStaticData;
}

namespace devserver {

class DevRouteTable;
struct DevAccount;

// The activities' play records of an account: counting a play at the end of an activity stage and the paid
// buy-back of the day's plays.
class ActivityHandler {
public:
    static void Register(DevRouteTable& table);
    // A rewarded end of a stage of an activity counts one play (not for an expedition); any end of one makes
    // the account's record when it has none.
    static void CountPlay(DevAccount& account, const Game::SceneStaticData& scene, bool rewarded);
};

} // namespace devserver
