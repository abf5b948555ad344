/*
 * Keeps the top-up ranking's table and record and works out rewards and places from them. The
 * table is sorted by first rank on arrival, an order that GetRewardMap depends on, and it must be
 * held before the record is queried.
 */
#include "events/AddGoldRankManager.h"

#include <algorithm>

#include "events/AddGoldContinueManager.h"

namespace Game {

AddGoldRankManager::AddGoldRankManager(AccountManager& inAccountManager) : Account(inAccountManager) {
    Table.Received = [](AddGoldRankTable& table) {
        std::stable_sort(table.SettingList.begin(), table.SettingList.end(),
                         [](const auto& a, const auto& b) { return a.Rank_Start < b.Rank_Start; });
    };
}

void AddGoldRankManager::QueryRecord(bool forceUpdate, StoredQuery<AddGoldRankRecord>::Callback callback) {
    if (!Table.Held || Table.Held->SettingList.empty()) {
        if (callback) callback(nullptr);
        return;
    }
    AddGoldContinueRecordRequest request;
    request.TableID = Table.Held->_id;
    Record.Query(Account, QueryRecordRoute, forceUpdate, std::move(callback), request);
}

std::optional<std::map<std::string, int>>
AddGoldRankManager::GetRewardMap(const AddGoldRankTable& inTable, const AddGoldRankRecord& inRecord, int inRank) {
    const auto& ranges = inTable.SettingList;
    auto range = std::find_if(ranges.begin(), ranges.end(), [inRank](const auto& info) {
        return info.Rank_Start <= inRank && inRank <= info.Rank_End;
    });
    // A rank alone is not enough: when the amount misses the range's TargetGold, later ranges are
    // tried. If rank 1 needs 1000 and ranks 2 to 5 need 500, rank 1 with 600 gets the second
    // range's rewards.
    for (; range != ranges.end(); ++range)
        if (static_cast<float>(range->TargetGold) <= inRecord.AccumulateGold) return range->RewardMap();
    return std::nullopt;
}

std::vector<int> AddGoldRankManager::Places(const std::vector<AddGoldRankRecord>& inRanks) {
    std::vector<int> places;
    places.reserve(inRanks.size());
    for (const auto& entry : inRanks)
        places.push_back(1 + static_cast<int>(std::count_if(inRanks.begin(), inRanks.end(), [&](const auto& other) {
                             // Only strictly larger amounts count, so ties share a place: 100, 80,
                             // 80, 50 give 1, 2, 2, 4. The input needs no sorting, and the places
                             // follow its order.
                             return other.AccumulateGold > entry.AccumulateGold;
                         })));
    return places;
}

} // namespace Game
