#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/DateTime.h"
#include "engine/reflect/Reflect.h"

namespace Game {

// A row of the boss reward table "StaticData/GuildBossReward": the rewards of one rank band of a boss scene. The
// bands of a scene run 1..Rank of its best row, then up to each next Rank; the list is kept worst band first.
class GuildBossRewardStaticData {
public:
    static constexpr std::string_view TableName = "StaticData/GuildBossReward";
    // Minutes before the end that an on-time finish may still take.
    static constexpr int BossEndTime = 5;

    // The worst rank of the band; the best is computed at load.
    int Rank = 0;
    int MinRank = 0;
    std::string Scene;
    // Hours the boss may take and count as on time.
    int OnTime = 0;
    std::string DropID_OnTime;
    std::string DropID_NoOnTime;
    std::string KillDropID;
    std::string RankDisplay;

    // Without force, does nothing while rows are held; otherwise rebuilds the bands from the text.
    static void InitStaticData(std::string_view text, bool force);
    static void Clear();
    static const std::vector<std::shared_ptr<GuildBossRewardStaticData>>& Rows();

    // OnTime of the scene's first row; 0 without one.
    static int GetRewardOnTimeValue(const std::string& sceneId);
    // (end - BossEndTime minutes) - start.
    static eng::TimeSpan GetEndDiffTime(eng::DateTime start, eng::DateTime end);
    static eng::TimeSpan GetNowDiffTime(eng::DateTime start);
    static bool IsSceneOnTime(const std::string& sceneId, eng::DateTime start, eng::DateTime end);
    // The start's calendar date at the boss reborn hour (0:00).
    static eng::DateTime GetReBornBossStartTime(eng::DateTime start);
    // The band of the scene holding the rank; none when no band does.
    static std::shared_ptr<GuildBossRewardStaticData> GetKillBossRewardDrop(const std::string& sceneId, int rank);
    // The merged items of the band's on-time or late drops for the version text; none when no band holds the rank.
    static std::shared_ptr<std::vector<std::pair<std::string, int>>>
    GetRewardDropItems(const std::string& sceneId, int rank, bool onTime, std::string_view versionInfo);

    std::string RankDisplayText() const;
    bool CheckInRank(int rank) const { return rank != -1 && MinRank <= rank && rank <= Rank; }
};

ENG_RECORD_DECLARE(GuildBossRewardStaticData)

} // namespace Game
