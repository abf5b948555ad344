#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/reflect/Reflect.h"

namespace Game {

// A row of "StaticData/GuildActivityQuestReward": what a bracket of ranks earns, in the member ranking inside a
// guild (Type 0) or the guild world ranking (Type 1).
class GuildActivityQuestRewardStaticData {
public:
    static constexpr std::string_view TableName = "StaticData/GuildActivityQuestReward";
    // Item id and count, in slot order.
    using Rewards = std::vector<std::pair<std::string, int>>;
    using RowList = std::vector<std::shared_ptr<GuildActivityQuestRewardStaticData>>;

    int Rank = 0;
    int RankEnd = 0;
    int Type = 0;
    std::string ItemID_1, ItemID_2, ItemID_3, ItemID_4, ItemID_5;
    int Count_1 = 0, Count_2 = 0, Count_3 = 0, Count_4 = 0, Count_5 = 0;
    std::string RankString;

    bool IsInRank(int rank) const { return Rank <= rank && rank <= RankEnd; }
    // Slots 1 to 5 without the empty ids and zero counts; a repeated id adds to its first entry.
    Rewards RewardMap() const;

    // Without force, does nothing while both maps hold rows; otherwise rebuilds both. In each map the first row
    // of a Rank is kept; rows of other types are dropped.
    static void InitStaticData(std::string_view text, bool force);
    static void Clear();
    // The member (Type 0) and world (Type 1) rows by Rank, in table order.
    static const RowList& GuildStaticDataMap();
    static const RowList& WorldStaticDataMap();
    // The first row of the type whose bracket holds the rank; a new blank row when none does.
    static std::shared_ptr<GuildActivityQuestRewardStaticData> GetStaticData(int type, int rank);
};

ENG_RECORD_DECLARE(GuildActivityQuestRewardStaticData)

} // namespace Game
