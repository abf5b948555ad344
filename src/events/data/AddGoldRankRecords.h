#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "activities/data/BaseBusinessActivityRecord.h"
#include "activities/data/BaseBusinessActivityTable.h"
#include "activities/data/RewardItemSimple.h"
#include "engine/reflect/Reflect.h"

namespace Game {

class ItemData;

// One rank range of the top-up ranking: the places it covers (both ends included), the top-up a player of the
// range must reach and its rewards.
class AddGoldRankInfo {
public:
    int TargetGold = 0;
    int Rank_Start = 0;
    int Rank_End = 0;
    std::vector<RewardItemSimple> Rewards;

    // One item line per reward whose item the item table knows, with its count.
    std::vector<std::shared_ptr<ItemData>> RewardItemList() const;
    // The summed count of each rewarded item id.
    std::map<std::string, int> RewardMap() const;
};
ENG_RECORD_DECLARE(AddGoldRankInfo)

// The top-up ranking's table: its rank ranges, kept sorted by their first place once received.
class AddGoldRankTable : public BaseBusinessActivityTable {
public:
    std::vector<AddGoldRankInfo> SettingList;
};
ENG_RECORD_DECLARE_DERIVED(AddGoldRankTable, BaseBusinessActivityTable)

// A player's top-up during the event with the names and pictures the board shows: the account's own record and
// one row of the ranking alike.
class AddGoldRankRecord : public BaseBusinessActivityRecord {
public:
    float AccumulateGold = 0;
    bool Rewarded = false;
    std::string Name;
    std::string GName;
    std::string HeadPic;
    std::string HeadFrame;
};
ENG_RECORD_DECLARE_DERIVED(AddGoldRankRecord, BaseBusinessActivityRecord)

// The ranking reply: the account's own place as the server computed it and the ranked players.
class AddGoldRankingData {
public:
    int SelfRank = 0;
    std::vector<AddGoldRankRecord> RecordRanks;
};
ENG_RECORD_DECLARE(AddGoldRankingData)

} // namespace Game
