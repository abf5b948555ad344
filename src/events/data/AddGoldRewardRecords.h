#pragma once

#include <map>
#include <string>
#include <vector>

#include "activities/data/BaseBusinessActivityRecord.h"
#include "activities/data/BaseBusinessActivityTable.h"
#include "activities/data/RewardItem.h"
#include "content/LanguageStringList.h"
#include "engine/reflect/Reflect.h"

namespace Game {

// One row of the accumulated top-up A: the premium currency to top up and the reward (its IndexID names the row).
class AccumulateAddGoldRewatdItem_A {
public:
    float TargetValue = 0;
    Game::RewardItem RewardItem;
};
ENG_RECORD(AccumulateAddGoldRewatdItem_A, ENG_FIELD(TargetValue), ENG_FIELD(RewardItem))

// The accumulated top-up A's table: rows of a target each, kept sorted by target once received.
class AccumulateAddGoldTable_A : public BaseBusinessActivityTable {
public:
    std::vector<AccumulateAddGoldRewatdItem_A> AllRewardItems;
};
ENG_RECORD_DERIVED(AccumulateAddGoldTable_A, BaseBusinessActivityTable, ENG_FIELD(AllRewardItems))

// The table of the accumulated top-ups B and C: one target and the reward rows in server order.
class AccumulateAddGoldTable_BC : public BaseBusinessActivityTable {
public:
    float TargetValue = 0;
    std::vector<RewardItem> AllRewardItems;
};
ENG_RECORD_DERIVED(AccumulateAddGoldTable_BC, BaseBusinessActivityTable, ENG_FIELD(TargetValue),
                   ENG_FIELD(AllRewardItems))

// The account's record of an accumulated top-up: the premium currency topped up in the period and the rows claimed.
class AccumulateAddGoldRecord : public BaseBusinessActivityRecord {
public:
    float AccumulateAddGold = 0;
    std::vector<int> RewardedIndexID;
};
ENG_RECORD_DERIVED(AccumulateAddGoldRecord, BaseBusinessActivityRecord, ENG_FIELD(AccumulateAddGold),
                   ENG_FIELD(RewardedIndexID))

// One step of the stepped top-up: its target, its tab's texts, an optional Base64 background and the choices.
class AddGoldRewardItem_Step {
public:
    float TargetValue = 0;
    std::string TitleName;
    std::string StepName;
    LanguageStringList TitleName_Lang;
    LanguageStringList StepName_Lang;
    std::string BackgroundImage;
    std::vector<RewardItem> RewardItems;
};
ENG_RECORD(AddGoldRewardItem_Step, ENG_FIELD(TargetValue), ENG_FIELD(TitleName), ENG_FIELD(StepName),
           ENG_FIELD(TitleName_Lang), ENG_FIELD(StepName_Lang), ENG_FIELD(BackgroundImage), ENG_FIELD(RewardItems))

// The stepped top-up's table: its steps, kept sorted by target once received.
class AddGoldRewardTable_Step : public BaseBusinessActivityTable {
public:
    std::vector<AddGoldRewardItem_Step> StepDatas;
};
ENG_RECORD_DERIVED(AddGoldRewardTable_Step, BaseBusinessActivityTable, ENG_FIELD(StepDatas))

// The stepped top-up's record: the premium currency topped up and, by step key, the IndexID of the choice taken.
class AddGoldRewardRecord_Step : public BaseBusinessActivityRecord {
public:
    float AccumulateAddGold = 0;
    std::map<std::string, int> RewardedIndexID;
};
ENG_RECORD_DERIVED(AddGoldRewardRecord_Step, BaseBusinessActivityRecord, ENG_FIELD(AccumulateAddGold),
                   ENG_FIELD(RewardedIndexID))

// The claim bodies of the top-up events: the account id first, then the row (and the step) claimed.
class AddGoldAccountRequest {
public:
    std::string AID;
};
ENG_RECORD(AddGoldAccountRequest, ENG_FIELD(AID))

class AddGoldIndexRequest {
public:
    std::string AID;
    int IndexID = 0;
};
ENG_RECORD(AddGoldIndexRequest, ENG_FIELD(AID), ENG_FIELD(IndexID))

class AddGoldStepRequest {
public:
    std::string AID;
    std::string TargetValue;
    int IndexID = 0;
};
ENG_RECORD(AddGoldStepRequest, ENG_FIELD(AID), ENG_FIELD(TargetValue), ENG_FIELD(IndexID))

// A server event table read for its window only (double top-up, top-up ranking).
class WindowOnlyTable : public BaseBusinessActivityTable {};
ENG_RECORD_DERIVED(WindowOnlyTable, BaseBusinessActivityTable)

} // namespace Game
