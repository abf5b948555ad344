#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/Reflect.h"

namespace Game {

// A row of "StaticData/GuildRank": a rank bracket of a guild activity (`ID`, an activity id) and its up to three
// reward items. The rows are sorted by ID (as text), then Rank; MinRank is set at load (1 for an ID's first row,
// else the previous row's Rank + 1), whatever the data says.
class GuildRankStaticData {
public:
    static constexpr std::string_view TableName = "StaticData/GuildRank";
    using RowList = std::vector<std::shared_ptr<GuildRankStaticData>>;

    std::string ID;
    int Rank = 0;
    int MinRank = 0;
    int ItemID1 = 0, ItemID2 = 0, ItemID3 = 0;
    int ItemNUM1 = 0, ItemNUM2 = 0, ItemNUM3 = 0;

    // Without force, does nothing while rows are held; otherwise reloads, sorts and sets MinRank.
    static void InitStaticData(std::string_view text, bool force);
    static void Clear();
    // Every row in sorted order.
    static const RowList& StaticDataList();
    // The rows of the activity, in sorted order.
    static RowList GetGuildRankRewardItemList(const std::string& activityId);
    // The rewards (item id as decimal text to count, slots with a zero id or count left out) of the first row of
    // the activity with MinRank <= rank <= Rank; empty when none holds the rank. This reads Rank as the last rank
    // of a bracket, while the reward view labels a bracket from its Rank on.
    static std::map<std::string, int> GetGuildRankRewardItem(const std::string& activityId, int rank);
};
ENG_RECORD_DECLARE(GuildRankStaticData)

} // namespace Game
