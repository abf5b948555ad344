#pragma once

namespace devserver {

class DevRouteTable;

// The carnival routes, both kinds on the event store (families NewAccountFamily and Family: the seed table's
// members and a new account's record). "CarnivalHandler.QueryTable" answers, for the new-account kind, a table that
// starts on the game-clock day of the request (so day 1 is open and day 2 not yet) and, for the normal kind, one
// that started a day earlier; each runs five days. "CarnivalHandler.QueryRecord" answers the account's record of the
// kind. "CarnivalHandler.Receive" grants the drop of the reward step the record's ComplateQuestCount reaches, once:
// "Error_ErrorRewarded" after a claim, "Error_ErrorNoReward" below the first step, "Error_ErrorData" after the
// end. The demo's new-account quests are of version "260", the normal ones of "261".
class CarnivalHandler {
public:
    static constexpr const char* NewAccountFamily = "CarnivalHandler_NewAccount";
    static constexpr const char* Family = "CarnivalHandler";
    static constexpr const char* QuestVersionID = "260";
    static constexpr const char* NewAccountTableID = "CV-NEW";
    static constexpr const char* TableID = "CV-ACT";

    static void Register(DevRouteTable& table);
};

} // namespace devserver
