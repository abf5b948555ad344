#pragma once

namespace devserver {

class DevRouteTable;

// The carnival routes: "CarnivalHandler.QueryTable" answers, for the new-account kind, a table of version
// QuestVersionID that starts on the game-clock day of the request (so day 1 is open and day 2 not yet) and, for
// the normal kind, a table of version "261" that started a week earlier; "CarnivalHandler.QueryRecord" answers an
// unclaimed record of the kind's table. The demo quests of the new-account carnival are "CQ_1" (day 1, complete)
// and "CQ_2" (day 2, open), so the lobby's carnival badge lights.
class CarnivalHandler {
public:
    static constexpr const char* QuestVersionID = "CN1";
    static constexpr const char* NewAccountTableID = "CV-NEW";
    static constexpr const char* TableID = "CV-ACT";

    static void Register(DevRouteTable& table);
};

} // namespace devserver
