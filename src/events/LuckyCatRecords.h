#pragma once

#include <string>
#include <vector>

#include "activities/BaseBusinessActivityTable.h"
#include "engine/reflect/Reflect.h"

namespace Game {

// One draw step of a lucky-cat table: its id and its price in premium currency.
class LuckyCatStepData {
public:
    std::string ID;
    int GoldCost = 0;
};
ENG_RECORD(LuckyCatStepData, ENG_FIELD(ID), ENG_FIELD(GoldCost))

// A lucky-cat draw table: its window and the ordered draw steps.
class LuckyCatTable : public BaseBusinessActivityTable {
public:
    std::vector<LuckyCatStepData> Datas;
};
ENG_RECORD_DERIVED(LuckyCatTable, BaseBusinessActivityTable, ENG_FIELD(Datas))

// The player's lucky-cat record: the id of the last step drawn, empty before the first draw.
class LuckyCatRecord {
public:
    std::string StepID;
};
ENG_RECORD(LuckyCatRecord, ENG_FIELD(StepID))

} // namespace Game
