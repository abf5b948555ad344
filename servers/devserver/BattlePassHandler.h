#pragma once

namespace devserver {

class DevRouteTable;

// "BattlePassHandler.QueryBattlePassRewardTable": the month's tiers, normal and member alike at 100, 200 and 300
// pass points. With the demo progress (150 points, the normal 100 tier claimed, no membership) the lobby's
// battle-pass badge stays dark.
class BattlePassHandler {
public:
    static void Register(DevRouteTable& table);
};

} // namespace devserver
