#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/Reflect.h"

namespace Game {

// A row of "StaticData/NetPVEReward": the rewards of one rank band of a co-operative boss scene. Sorted by scene and
// rank, each row's band starts one after the previous row of its scene (at 1 for a scene's first row) and ends at
// its Rank.
class NetPVERewardStaticData {
public:
    static constexpr std::string_view TableName = "StaticData/NetPVEReward";

    int Rank = 0;
    std::string Scene;
    std::string OpenReward;
    std::string WinReward;
    int MinRank = 1;

    // Without force, does nothing while rows are held; otherwise reads the rows and cuts them into bands.
    static void InitStaticData(std::string_view text, bool force);
    static void Clear();
    static const std::vector<std::shared_ptr<NetPVERewardStaticData>>& Rows();
    // The scene's band that holds the rank; null when none does.
    static std::shared_ptr<NetPVERewardStaticData> GetKillBossRewardDrop(const std::string& inSceneID, int inRank);
};
ENG_RECORD_DECLARE(NetPVERewardStaticData)

} // namespace Game
