#pragma once

namespace devserver {

class DevRouteTable;

// The online-time rewards of both kinds on the event store (families Family and NewAccountFamily).
// "OnlineRewardHandler.QueryTables[_NewAccount]" answers {"TableList": [the seed table with its window]};
// "OnlineRewardHandler.QueryRecord[_NewAccount]" the account's record of that table ("Error_NoData" for another
// table id); "OnlineRewardHandler.ReceiveReward[_NewAccount]" pays the current step once its StepEndTime has come
// and starts the next, timed by the next step's WaitTime ("Error_Time" outside the window, "Error_RewardFinish"
// after the last step, "Error_NoComplated" before the step's end). The demo: the general table has one of three
// steps taken and its step ended long ago; the new-account table has every step taken.
class OnlineRewardHandler {
public:
    static constexpr const char* Family = "OnlineRewardHandler";
    static constexpr const char* NewAccountFamily = "OnlineRewardHandler_NewAccount";
    static constexpr const char* OnlineTableID = "OR-DEMO";
    static constexpr const char* NewAccountOnlineTableID = "ORN-DEMO";

    static void Register(DevRouteTable& table);
};

} // namespace devserver
