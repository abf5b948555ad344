/*
 * Attaches each check-in reward tier to the guild level row it belongs to, so GuildStaticData owns
 * the tiers and no separate table is kept here.
 */
#include "guilds/data/GuildCheckinRewardStaticData.h"

#include "content/DataTable.h"
#include "engine/base/Log.h"
#include "guilds/data/GuildStaticData.h"
#include "items/data/DropManagerStaticData.h"

namespace Game {

ENG_RECORD_DEFINE(GuildCheckinRewardStaticData, ENG_FIELD(Level), ENG_FIELD(Count), ENG_FIELD(DropID))

void GuildCheckinRewardStaticData::InitStaticData(std::string_view text, bool) {
    // Without this, a second load would append every tier again to level rows that stayed in
    // memory.
    for (const auto& row : GuildStaticData::AllRows())
        if (row) row->CheckinRewards.clear();
    const DataTable table = DataTable::View(text);
    for (auto& row : table.CreateDataObjectByTable<GuildCheckinRewardStaticData>()) {
        const auto level = GuildStaticData::GetStaticData(row->Level);
        if (!level) {
            eng::log::Error("{}: a reward tier of guild level {} has no level row; skipped", TableName, row->Level);
            continue;
        }
        // Table order is kept, and GuildStaticData::GetReward depends on it: within a level, Count
        // must ascend.
        level->CheckinRewards.push_back(std::move(row));
    }
}

std::vector<std::pair<std::string, int>>
GuildCheckinRewardStaticData::ShowRewardItems(std::string_view versionInfo) const {
    return DropManagerStaticData::GetShowItemDrops(DropID, versionInfo);
}

} // namespace Game
