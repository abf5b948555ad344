#pragma once

#include <map>
#include <string>
#include <vector>

#include "activities/BaseBusinessActivityTable.h"
#include "engine/reflect/Reflect.h"

namespace Game {

// The claim index of a top-up reward entry.
class AddGoldRewardIndex {
public:
    int IndexID = 0;
};
ENG_RECORD(AddGoldRewardIndex, ENG_FIELD(IndexID))

// One target of a top-up or spending reward table: the amount to reach and the reward's claim index.
class AddGoldRewardTarget {
public:
    int TargetValue = 0;
    AddGoldRewardIndex RewardItem;
};
ENG_RECORD(AddGoldRewardTarget, ENG_FIELD(TargetValue), ENG_FIELD(RewardItem))

// A top-up reward table of several targets (A).
class AccumulateAddGoldTable : public BaseBusinessActivityTable {
public:
    std::vector<AddGoldRewardTarget> AllRewardItems;
};
ENG_RECORD_DERIVED(AccumulateAddGoldTable, BaseBusinessActivityTable, ENG_FIELD(AllRewardItems))

// A top-up reward table of one target (B and C).
class SingleAddGoldTable : public BaseBusinessActivityTable {
public:
    int TargetValue = 0;
};
ENG_RECORD_DERIVED(SingleAddGoldTable, BaseBusinessActivityTable, ENG_FIELD(TargetValue))

// The player's top-up amount in the period and the claim indexes taken.
class AccumulateAddGoldRecord {
public:
    int AccumulateAddGold = 0;
    std::vector<int> RewardedIndexID;
};
ENG_RECORD(AccumulateAddGoldRecord, ENG_FIELD(AccumulateAddGold), ENG_FIELD(RewardedIndexID))

// One step of the stepped top-up reward.
class AddGoldStepData {
public:
    int TargetValue = 0;
};
ENG_RECORD(AddGoldStepData, ENG_FIELD(TargetValue))

class AddGoldStepTable : public BaseBusinessActivityTable {
public:
    std::vector<AddGoldStepData> StepDatas;
};
ENG_RECORD_DERIVED(AddGoldStepTable, BaseBusinessActivityTable, ENG_FIELD(StepDatas))

// The stepped reward's record: the claimed steps keyed by their target value as text.
class AddGoldStepRecord {
public:
    int AccumulateAddGold = 0;
    std::map<std::string, int> RewardedIndexID;
};
ENG_RECORD(AddGoldStepRecord, ENG_FIELD(AccumulateAddGold), ENG_FIELD(RewardedIndexID))

// A server event table read for its window only (double top-up, top-up ranking).
class WindowOnlyTable : public BaseBusinessActivityTable {};
ENG_RECORD_DERIVED(WindowOnlyTable, BaseBusinessActivityTable)

} // namespace Game
