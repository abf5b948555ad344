/*
 * Derives item lines and per-id counts from a rank range's rewards through RewardItemSimple, and
 * registers the ranking records' fields for reflection.
 */
#include "events/data/AddGoldRankRecords.h"

#include "items/data/ItemData.h"

namespace Game {

// Like RewardMap, this is worked out from Rewards on each call, so a change to Rewards shows in
// the next result.
std::vector<std::shared_ptr<ItemData>> AddGoldRankInfo::RewardItemList() const {
    return RewardItemSimple::ItemLines(Rewards);
}

std::map<std::string, int> AddGoldRankInfo::RewardMap() const {
    return RewardItemSimple::CountMap(Rewards);
}

ENG_RECORD_DEFINE(AddGoldRankInfo, ENG_FIELD(TargetGold), ENG_FIELD(Rank_Start), ENG_FIELD(Rank_End),
                  ENG_FIELD(Rewards))
ENG_RECORD_DEFINE(AddGoldRankTable, ENG_FIELD(SettingList))
ENG_RECORD_DEFINE(AddGoldRankRecord, ENG_FIELD(AccumulateGold), ENG_FIELD(Rewarded), ENG_FIELD(Name), ENG_FIELD(GName),
                  ENG_FIELD(HeadPic), ENG_FIELD(HeadFrame))
ENG_RECORD_DEFINE(AddGoldRankingData, ENG_FIELD(SelfRank), ENG_FIELD(RecordRanks))

} // namespace Game
