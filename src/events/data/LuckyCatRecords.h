#pragma once

#include <string>
#include <vector>

#include "activities/data/BaseBusinessActivityRecord.h"
#include "activities/data/BaseBusinessActivityTable.h"
#include "activities/data/RewardRecordMsg.h"
#include "engine/reflect/Reflect.h"

namespace Game {

// One outcome range of a lucky-cat step: its weight in the server's draw (not read here) and the premium currency it
// pays.
class LuckyCatGoldRate {
public:
    float Rate = 0;
    int GoldMin = 0;
    int GoldMax = 0;
};
ENG_RECORD(LuckyCatGoldRate, ENG_FIELD(Rate), ENG_FIELD(GoldMin), ENG_FIELD(GoldMax))

// One draw step of a lucky-cat table: its id, its price in premium currency and its outcome ranges.
class LuckyCatStepData {
public:
    std::string ID;
    int GoldCost = 0;
    std::vector<LuckyCatGoldRate> LuckyCatGoldRates;

    // The first range's minimum, 0 without ranges.
    int GetGoldMin() const { return LuckyCatGoldRates.empty() ? 0 : LuckyCatGoldRates.front().GoldMin; }
    // The last range's maximum (the step's top prize), 0 without ranges.
    int GetGoldMax() const { return LuckyCatGoldRates.empty() ? 0 : LuckyCatGoldRates.back().GoldMax; }
    // Orders the ranges by their maximum, smallest first.
    void RatesSort();
};
ENG_RECORD(LuckyCatStepData, ENG_FIELD(ID), ENG_FIELD(GoldCost), ENG_FIELD(LuckyCatGoldRates))

// A lucky-cat draw table: its window, the draw steps in play order and the recent winners (newest last).
class LuckyCatTable : public BaseBusinessActivityTable {
public:
    std::vector<LuckyCatStepData> Datas;
    std::vector<RewardRecordMsg> PlayMsg;

    // Orders the steps by cost, then minimum prize, then top prize (all ascending) and renumbers them "1".."n".
    void DatasSort();
};
ENG_RECORD_DECLARE_DERIVED(LuckyCatTable, BaseBusinessActivityTable)

// The new-account draw's table shape; the client reads that event's table as a LuckyCatTable.
class LuckyCatTable_NewAccount : public LuckyCatTable {};
ENG_RECORD_DECLARE_DERIVED(LuckyCatTable_NewAccount, LuckyCatTable)

// The player's lucky-cat record: the id of the last step drawn, empty before the first draw.
class LuckyCatRecord : public BaseBusinessActivityRecord {
public:
    std::string StepID;
};
ENG_RECORD_DECLARE_DERIVED(LuckyCatRecord, BaseBusinessActivityRecord)

// The reply of a draw: the step played, its cost, the amount won and the balance after the draw.
class LuckyCatResult {
public:
    std::string NowStepID;
    int CostGold = 0;
    int GetGold = 0;
    int NowGold = 0;
};
ENG_RECORD(LuckyCatResult, ENG_FIELD(NowStepID), ENG_FIELD(CostGold), ENG_FIELD(GetGold), ENG_FIELD(NowGold))

// The step to play next, by index into the table's steps.
struct LuckyCatNextStep {
    // The step's index; -1 once every step is played.
    int Index = -1;
    // False when the record names a step the table does not have: the caller keeps its previous choice.
    bool Known = true;
};
// The first step without a record or step id, none after the last step, else the step after the record's.
LuckyCatNextStep NextLuckyCatStep(const LuckyCatTable& table, const LuckyCatRecord* record);

} // namespace Game
