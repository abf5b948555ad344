#include "guilds/data/GuildRankStaticData.h"

#include <algorithm>
#include <utility>

#include "content/DataTable.h"
#include "core/RunState.h"

namespace Game {

ENG_RECORD_DEFINE(GuildRankStaticData, ENG_FIELD(ID), ENG_FIELD(Rank), ENG_FIELD(MinRank), ENG_FIELD(ItemID1),
                  ENG_FIELD(ItemID2), ENG_FIELD(ItemID3), ENG_FIELD(ItemNUM1), ENG_FIELD(ItemNUM2), ENG_FIELD(ItemNUM3))

namespace {
using RowList = GuildRankStaticData::RowList;
RowList& RankList() {
    static RowList rows;
    return rows;
}
// The rows belong to the run: a new run (RunState) starts without them.
[[maybe_unused]] const bool kRanksEndWithTheRun = RunState::AtNewRun(nullptr, &GuildRankStaticData::Clear);
} // namespace

void GuildRankStaticData::InitStaticData(std::string_view text, bool force) {
    if (!force && !RankList().empty()) return;
    Clear();
    RowList& rows = RankList();
    for (auto& row : DataTable::View(text).CreateDataObjectByTable<GuildRankStaticData>())
        if (row) rows.push_back(std::move(row));
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto& a, const auto& b) { return a->ID != b->ID ? a->ID < b->ID : a->Rank < b->Rank; });
    for (std::size_t i = 0; i < rows.size(); ++i)
        rows[i]->MinRank = i == 0 || rows[i - 1]->ID != rows[i]->ID ? 1 : rows[i - 1]->Rank + 1;
}

void GuildRankStaticData::Clear() {
    RankList().clear();
}

const RowList& GuildRankStaticData::StaticDataList() {
    return RankList();
}

RowList GuildRankStaticData::GetGuildRankRewardItemList(const std::string& activityId) {
    RowList out;
    for (const auto& row : RankList())
        if (row->ID == activityId) out.push_back(row);
    return out;
}

std::map<std::string, int> GuildRankStaticData::GetGuildRankRewardItem(const std::string& activityId, int rank) {
    std::map<std::string, int> rewards;
    for (const auto& row : RankList()) {
        if (row->ID != activityId || rank < row->MinRank || rank > row->Rank) continue;
        const std::pair<int, int> slots[] = {
            {row->ItemID1, row->ItemNUM1}, {row->ItemID2, row->ItemNUM2}, {row->ItemID3, row->ItemNUM3}};
        for (const auto& [id, count] : slots)
            if (id != 0 && count != 0) rewards[std::to_string(id)] = count;
        break;
    }
    return rewards;
}

} // namespace Game
