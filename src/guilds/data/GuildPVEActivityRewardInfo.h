#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Game {

class ItemData;

// One reward row of the guild activity ranking panel: the bracket's label and up to three reward items (none in a
// slot whose item has no row or whose count is 0).
class GuildPVEActivityRewardInfo {
public:
    std::shared_ptr<ItemData> Reward1;
    std::shared_ptr<ItemData> Reward2;
    std::shared_ptr<ItemData> Reward3;
    std::string Rank;
};

class GuildPVEActivityRewardInfoList {
public:
    std::vector<std::shared_ptr<GuildPVEActivityRewardInfo>> List;

    // The rows of the activity's brackets: each labelled "UI_AddGoldRank_RankInfo" with its Rank, or with
    // "<Rank>~<next Rank - 1>" when the next bracket starts more than one rank later.
    static GuildPVEActivityRewardInfoList Build(const std::string& activityId);
};

} // namespace Game
