/*
 * Holds the ranking reward brackets in one process-wide list, grouped by Type, and answers lookups
 * by type and rank. InitStaticData fills the list from the table text, keeping only the member and
 * guild types, and the accessors read from it. RewardMap turns one row's five item slots into a
 * compact reward list.
 */
#include "guilds/data/GuildActivityQuestRewardStaticData.h"

#include <algorithm>

#include "content/StaticList.h"
#include "guilds/data/GuildActivityQuestStaticData.h"

namespace Game {

ENG_RECORD_DEFINE(GuildActivityQuestRewardStaticData, ENG_FIELD(Rank), ENG_FIELD(RankEnd), ENG_FIELD(Type),
                  ENG_FIELD(ItemID_1), ENG_FIELD(ItemID_2), ENG_FIELD(ItemID_3), ENG_FIELD(ItemID_4),
                  ENG_FIELD(ItemID_5), ENG_FIELD(Count_1), ENG_FIELD(Count_2), ENG_FIELD(Count_3), ENG_FIELD(Count_4),
                  ENG_FIELD(Count_5), ENG_FIELD(RankString))

namespace {
// The member and the world brackets, grouped by Type.
StaticList<GuildActivityQuestRewardStaticData, int>& RankingBrackets() {
    // Built on first use and shared by every function below.
    static StaticList<GuildActivityQuestRewardStaticData, int> list(
        std::string(GuildActivityQuestRewardStaticData::TableName),
        [](const GuildActivityQuestRewardStaticData& row) { return row.Type; });
    return list;
}
} // namespace

GuildActivityQuestRewardStaticData::Rewards GuildActivityQuestRewardStaticData::RewardMap() const {
    const std::pair<const std::string*, int> slots[] = {
        {&ItemID_1, Count_1}, {&ItemID_2, Count_2}, {&ItemID_3, Count_3}, {&ItemID_4, Count_4}, {&ItemID_5, Count_5}};
    Rewards rewards;
    for (const auto& slot : slots) {
        const std::string* id = slot.first;
        const int count = slot.second;
        // A slot counts only with both an id and a non-zero count.
        if (id->empty() || count == 0) continue;
        // Repeated ids are merged at their first position, so the slot order is kept: A 2, B 1, A
        // 3 gives A 5, B 1. A linear search is enough for five slots.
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
    auto& list = RankingBrackets();
    // Both groups must be present to skip the load; if either is missing, the text is read again
    // even without force.
    if (!force && list.Contains(GuildActivityQuestStaticData::MemberType) &&
        list.Contains(GuildActivityQuestStaticData::GuildType))
        return;
    list.Fill(text, true, [&list](const std::shared_ptr<GuildActivityQuestRewardStaticData>& row) {
        if (row->Type != GuildActivityQuestStaticData::MemberType &&
            row->Type != GuildActivityQuestStaticData::GuildType)
            return false;
        const int rank = row->Rank;
        // The first row of a Type and starting Rank wins and later ones are dropped. RankEnd is
        // not compared, and the same Rank may occur once in each type.
        return !list.FindFirst(row->Type, [rank](const auto& kept) { return kept.Rank == rank; });
    });
}

void GuildActivityQuestRewardStaticData::Clear() {
    RankingBrackets().Clear();
}

const GuildActivityQuestRewardStaticData::RowList& GuildActivityQuestRewardStaticData::GuildStaticDataMap() {
    // "Guild" here means the ranking inside a guild, hence the member rows; the world ranking
    // below compares guilds and so uses GuildType.
    return RankingBrackets().RowsOf(GuildActivityQuestStaticData::MemberType);
}

const GuildActivityQuestRewardStaticData::RowList& GuildActivityQuestRewardStaticData::WorldStaticDataMap() {
    return RankingBrackets().RowsOf(GuildActivityQuestStaticData::GuildType);
}

std::shared_ptr<GuildActivityQuestRewardStaticData> GuildActivityQuestRewardStaticData::GetStaticData(int type,
                                                                                                      int rank) {
    // Other types skip the search and get the blank row.
    if (type == GuildActivityQuestStaticData::MemberType || type == GuildActivityQuestStaticData::GuildType)
        if (auto row = RankingBrackets().FindFirst(type, [rank](const auto& kept) { return kept.IsInRank(rank); }))
            return row;
    // The result is never null: a miss gives a new blank row, whose RewardMap is empty unless the
    // fields' defaults say otherwise.
    return std::make_shared<GuildActivityQuestRewardStaticData>();
}

} // namespace Game
