#pragma once

namespace devserver {

class DevRouteTable;

// The battle pass of the game clock's month:
//  - "BattlePassHandler.QueryBattlePassRewardTable": the month's steps, normal and member alike at 100, 200 and
//    300 pass points;
//  - "BattlePassHandler.QuerryBattlePassData": the account's points and claimed steps (a new account starts with
//    150 points and the normal 100 step claimed, so the lobby's badge stays dark);
//  - "BattlePassHandler.QuerryBattlePassBuyRecord": the membership purchases (none until a GM buys one);
//  - "BattlePassHandler.GetBattlePassReward" ("TargetScore", "type" 0 member or 1 normal): pays one reached,
//    unclaimed step; a member step needs this month's membership and a normal step of a non-member counts the
//    points only up to the day's cap ("BattlePassLimitPoint" times the day of the month);
//  - "BattlePassHandler.GetBattlePassAllReward" ("TargetScore"): pays every reached, unclaimed step up to the score
//    on both tracks (the member track for members only), and answers the items (none when nothing was due);
//  - "BattlePassHandler.GM_AddPoint" ("Value") and "BattlePassHandler.GM_BuyBattlePass" (GM accounts): add points,
//    record a purchase now; both answer the data.
// The refusals are "BattlePassError_..." errors: "ErrorData" for a step the table lacks, "NotReached",
// "Rewarded" for a claimed step, "NotMember".
class BattlePassHandler {
public:
    static constexpr int StartPoints = 150;
    static constexpr int StepPoints = 100;
    static constexpr int Steps = 3;

    static void Register(DevRouteTable& table);
};

} // namespace devserver
