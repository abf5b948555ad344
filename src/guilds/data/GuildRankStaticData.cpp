/*
 * Keeps the activity rank brackets sorted and derives where each one starts, since a row's Rank is
 * read here as its last rank. Loading fills, sorts and then computes MinRank, in that order; the
 * reward lookup relies on the result.
 */
#include "guilds/data/GuildRankStaticData.h"

#include <utility>

#include "content/StaticList.h"

namespace Game {

ENG_RECORD_DEFINE(GuildRankStaticData, ENG_FIELD(ID), ENG_FIELD(Rank), ENG_FIELD(MinRank), ENG_FIELD(ItemID1),
                  ENG_FIELD(ItemID2), ENG_FIELD(ItemID3), ENG_FIELD(ItemNUM1), ENG_FIELD(ItemNUM2), ENG_FIELD(ItemNUM3))

namespace {
// Every row, sorted, and grouped by activity.
StaticList<GuildRankStaticData>& RankList() {
    static StaticList<GuildRankStaticData> list(std::string(GuildRankStaticData::TableName),
                                                [](const GuildRankStaticData& row) { return row.ID; });
    return list;
}
} // namespace

void GuildRankStaticData::InitStaticData(std::string_view text, bool force) {
    auto& list = RankList();
    // When the fill was skipped, the held rows are already sorted and have their MinRank.
    if (!list.Fill(text, force)) return;
    // IDs compare as text, so "10" sorts before "9"; only the order of Rank within an ID matters
    // to the brackets.
    list.StableSort([](const GuildRankStaticData& a, const GuildRankStaticData& b) {
        return a.ID != b.ID ? a.ID < b.ID : a.Rank < b.Rank;
    });
    // Each start comes from the previous row, so the sort must come first. Ranks 1, 3 and 10 give
    // the brackets 1..1, 2..3 and 4..10.
    for (const auto& [id, rows] : list.Groups())
        for (std::size_t i = 0; i < rows.size(); ++i)
            rows[i]->MinRank = i == 0 ? 1 : rows[i - 1]->Rank + 1;
}

void GuildRankStaticData::Clear() {
    RankList().Clear();
}

const GuildRankStaticData::RowList& GuildRankStaticData::StaticDataList() {
    return RankList().Rows();
}

GuildRankStaticData::RowList GuildRankStaticData::GetGuildRankRewardItemList(const std::string& activityId) {
    return RankList().RowsOf(activityId);
}

std::map<std::string, int> GuildRankStaticData::GetGuildRankRewardItem(const std::string& activityId, int rank) {
    std::map<std::string, int> rewards;
    // With those brackets, rank 5 finds the row of Rank 10, while rank 11 or 0 finds none and
    // gives an empty map.
    const auto row = RankList().FindFirst(activityId, [rank](const GuildRankStaticData& bracket) {
        return bracket.MinRank <= rank && rank <= bracket.Rank;
    });
    if (!row) return rewards;
    const std::pair<int, int> slots[] = {
        {row->ItemID1, row->ItemNUM1}, {row->ItemID2, row->ItemNUM2}, {row->ItemID3, row->ItemNUM3}};
    // A zero id or count marks an unused slot.
    for (const auto& [id, count] : slots)
        if (id != 0 && count != 0) rewards[std::to_string(id)] = count;
    return rewards;
}

} // namespace Game
