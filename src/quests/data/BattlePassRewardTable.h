#pragma once

#include <string>
#include <vector>

#include "engine/reflect/Reflect.h"

namespace Game {

// One reward of a battle-pass tier: an item id and its count.
class BattlePassItem {
public:
    std::string ID;
    int Count = 0;
};
ENG_RECORD(BattlePassItem, ENG_FIELD(ID), ENG_FIELD(Count))

// One tier of the battle pass: the pass points that unlock it and its reward.
class AccumulateBattlePassReward {
public:
    int TargetScore = 0;
    // A highlighted reward.
    bool IsTag = false;
    BattlePassItem RewardItem;
};
ENG_RECORD(AccumulateBattlePassReward, ENG_FIELD(TargetScore), ENG_FIELD(IsTag), ENG_FIELD(RewardItem))

// The battle pass of one month: the normal tiers and the member tiers, each in the server's order.
class BattlePassRewardTable {
public:
    int Month = 1;
    std::string _id;
    std::vector<AccumulateBattlePassReward> NormalRewardItems;
    std::vector<AccumulateBattlePassReward> MemberRewardItems;
};
ENG_RECORD(BattlePassRewardTable, ENG_FIELD(Month), ENG_FIELD(_id), ENG_FIELD(NormalRewardItems),
           ENG_FIELD(MemberRewardItems))

} // namespace Game
