#include "guilds/data/GuildActivityQuestRewardStaticData.h"

#include <algorithm>

#include "content/DataTable.h"
#include "core/RunState.h"
#include "guilds/data/GuildActivityQuestStaticData.h"

namespace Game {

ENG_RECORD_DEFINE(GuildActivityQuestRewardStaticData, ENG_FIELD(Rank), ENG_FIELD(RankEnd), ENG_FIELD(Type),
                  ENG_FIELD(ItemID_1), ENG_FIELD(ItemID_2), ENG_FIELD(ItemID_3), ENG_FIELD(ItemID_4),
                  ENG_FIELD(ItemID_5), ENG_FIELD(Count_1), ENG_FIELD(Count_2), ENG_FIELD(Count_3), ENG_FIELD(Count_4),
                  ENG_FIELD(Count_5), ENG_FIELD(RankString))

namespace {
using RowList = GuildActivityQuestRewardStaticData::RowList;
RowList& GuildMap() {
    static RowList rows;
    return rows;
}
RowList& WorldMap() {
    static RowList rows;
    return rows;
}
// The rows belong to the run: a new run (RunState) starts without them.
[[maybe_unused]] const bool kRewardsEndWithTheRun =
    RunState::AtNewRun(nullptr, &GuildActivityQuestRewardStaticData::Clear);

void AddFirst(RowList& rows, std::shared_ptr<GuildActivityQuestRewardStaticData> row) {
    const bool held = std::any_of(rows.begin(), rows.end(), [&](const auto& kept) { return kept->Rank == row->Rank; });
    if (!held) rows.push_back(std::move(row));
}
} // namespace

GuildActivityQuestRewardStaticData::Rewards GuildActivityQuestRewardStaticData::RewardMap() const {
    const std::pair<const std::string*, int> slots[] = {
        {&ItemID_1, Count_1}, {&ItemID_2, Count_2}, {&ItemID_3, Count_3}, {&ItemID_4, Count_4}, {&ItemID_5, Count_5}};
    Rewards rewards;
    for (const auto& slot : slots) {
        const std::string* id = slot.first;
        const int count = slot.second;
        if (id->empty() || count == 0) continue;
        auto held =
            std::find_if(rewards.begin(), rewards.end(), [id](const auto& entry) { return entry.first == *id; });
        if (held != rewards.end())
            held->second += count;
        else
            rewards.emplace_back(*id, count);
    }
    return rewards;
}

void GuildActivityQuestRewardStaticData::InitStaticData(std::string_view text, bool force) {
    if (!force && !GuildMap().empty() && !WorldMap().empty()) return;
    Clear();
    for (auto& row : DataTable::View(text).CreateDataObjectByTable<GuildActivityQuestRewardStaticData>()) {
        if (!row) continue;
        if (row->Type == GuildActivityQuestStaticData::MemberType)
            AddFirst(GuildMap(), std::move(row));
        else if (row->Type == GuildActivityQuestStaticData::GuildType)
            AddFirst(WorldMap(), std::move(row));
    }
}

void GuildActivityQuestRewardStaticData::Clear() {
    GuildMap().clear();
    WorldMap().clear();
}

const RowList& GuildActivityQuestRewardStaticData::GuildStaticDataMap() {
    return GuildMap();
}

const RowList& GuildActivityQuestRewardStaticData::WorldStaticDataMap() {
    return WorldMap();
}

std::shared_ptr<GuildActivityQuestRewardStaticData> GuildActivityQuestRewardStaticData::GetStaticData(int type,
                                                                                                      int rank) {
    const RowList* rows = type == GuildActivityQuestStaticData::MemberType  ? &GuildMap()
                          : type == GuildActivityQuestStaticData::GuildType ? &WorldMap()
                                                                            : nullptr;
    if (rows)
        for (const auto& row : *rows)
            if (row->IsInRank(rank)) return row;
    return std::make_shared<GuildActivityQuestRewardStaticData>();
}

} // namespace Game
