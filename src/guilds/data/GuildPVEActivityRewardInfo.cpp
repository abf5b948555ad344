/*
 * Turns an activity's sorted GuildRankStaticData brackets into display rows for the ranking panel,
 * one per bracket in the same order. Each label is derived from the bracket and the one after it,
 * so the rows must already be sorted by Rank.
 */
#include "guilds/data/GuildPVEActivityRewardInfo.h"

#include <string>

#include "content/LocalizationText.h"
#include "guilds/data/GuildRankStaticData.h"
#include "items/data/ItemData.h"
#include "items/data/ItemStaticData.h"

namespace Game {

namespace {

std::shared_ptr<ItemData> RewardOf(int itemId, int count) {
    const auto row = ItemStaticData::GetStaticData(std::to_string(itemId));
    // A null slot is how the panel's row says there is no reward in that position.
    if (!row || count <= 0) return nullptr;
    auto item = std::make_shared<ItemData>(row, 0, 0);
    item->Count = count;
    return item;
}

} // namespace

GuildPVEActivityRewardInfoList GuildPVEActivityRewardInfoList::Build(const std::string& activityId) {
    GuildPVEActivityRewardInfoList out;
    const auto rows = GuildRankStaticData::GetGuildRankRewardItemList(activityId);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const GuildRankStaticData& row = *rows[i];
        std::string band = std::to_string(row.Rank);
        // Ranks 1, 2, 4 and 11 give the bands "1", "2~3", "4~10" and "11"; the last bracket has no
        // successor and shows its Rank alone.
        if (i + 1 < rows.size() && rows[i + 1]->Rank - row.Rank > 1)
            band += "~" + std::to_string(rows[i + 1]->Rank - 1);
        auto info = std::make_shared<GuildPVEActivityRewardInfo>();
        info->Rank = LocalizationText::GetFormat("UI_AddGoldRank_RankInfo", band);
        info->Reward1 = RewardOf(row.ItemID1, row.ItemNUM1);
        info->Reward2 = RewardOf(row.ItemID2, row.ItemNUM2);
        info->Reward3 = RewardOf(row.ItemID3, row.ItemNUM3);
        out.List.push_back(std::move(info));
    }
    return out;
}

} // namespace Game
