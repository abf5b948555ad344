#pragma once

#include <string>

#include "activities/data/BaseBusinessActivityRecord.h"
#include "activities/data/BaseBusinessActivityTable.h"
#include "engine/reflect/Reflect.h"

namespace Game {

// The server table of one carnival: its window (StartTime is day 1) and the version id that marks its quests.
class CarnivalTable : public BaseBusinessActivityTable {
public:
    // Quests whose quest row carries this VersionControl belong to the event; "261" when the server sends none.
    std::string QuestVersionID = "261";
};
ENG_RECORD_DERIVED(CarnivalTable, BaseBusinessActivityTable, ENG_FIELD(QuestVersionID))

// The account's record of one carnival.
class CarnivalRecord : public BaseBusinessActivityRecord {
public:
    // Sent by the server; the screen shows its own count.
    int ComplateQuestCount = 0;
    // The final reward was claimed.
    bool IsRewarded = false;
};
ENG_RECORD_DERIVED(CarnivalRecord, BaseBusinessActivityRecord, ENG_FIELD(ComplateQuestCount), ENG_FIELD(IsRewarded))

} // namespace Game
