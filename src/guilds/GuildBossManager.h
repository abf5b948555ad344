#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/DateTime.h"

namespace Game {

class AccountManager;
class GuildBossContainer;
class GuildBossData;
class GuildBossInfo;
class GuildBossRankings;
class SceneStaticData;
class WWWError;

// The guild boss manager: the race query, the per-scene ranking query behind a 30 s cool-down, the point query
// and the GM routes ("GuildBossHandler.*"). Main thread only.
class GuildBossManager {
public:
    static constexpr const char* QueryGuildBossDatasRoute = "GuildBossHandler.QueryGuildBossDatas";
    static constexpr const char* QueryGuildBossRankingRoute = "GuildBossHandler.QueryGuildBossRanking";
    static constexpr const char* GMChangeGuildBossToNextWeekRoute = "GuildBossHandler.GM_ChangeGuildBossToNextWeek";
    static constexpr const char* GMSetGildBPointRoute = "GuildBossHandler.GM_SetGildBPoint";
    static constexpr const char* GMSetEndTimeRoute = "GuildBossHandler.GM_SetEndTime";
    static constexpr const char* GMGuildBossDamageRoute = "GuildBossHandler.GM_GuildBossDamage";
    static constexpr const char* NoGuildPointError = "NoGuildPoint";
    static constexpr const char* GuildBossNotEndError = "GuildBossNotEndError";
    static constexpr const char* NoGuildBossError = "NoGuildBoss";
    static constexpr const char* RewardMailTypeID = "11";
    static constexpr const char* WinRewardMailTypeID = "14";
    static constexpr const char* FailRewardMailTypeID = "15";
    // Minutes before the end that an on-time finish may still take.
    static constexpr int BossEndTime = 5;
    static constexpr double OverLimitDamage = 100.0;
    static constexpr int DamageRandomPercentage = 10000;
    // Seconds a scene's ranking is not asked again.
    static constexpr int RankingCoolDownSeconds = 30;

    template <class Reply> using Callback = std::function<void(std::shared_ptr<WWWError>, std::shared_ptr<Reply>)>;
    using ErrorCallback = std::function<void(std::shared_ptr<WWWError>)>;

    explicit GuildBossManager(AccountManager& inAccountManager) : Account(inAccountManager) {}
    GuildBossManager(const GuildBossManager&) = delete;
    GuildBossManager& operator=(const GuildBossManager&) = delete;

    // AccountData.GuildBossContainer (none without an account record).
    std::shared_ptr<Game::GuildBossContainer> GuildBossContainer() const;
    // A reply replaces the held container and the callback gets (none, the new one). A failed query keeps the held
    // container and calls back with no error and the held container (the callers redraw what they hold).
    void QueryGuildBossDatas(Callback<Game::GuildBossContainer> callback = {});
    // Asks for the scene's ranking unless it was asked within the cool-down; the cool-down is set before the
    // request goes, so a failed one blocks too. A blocked query calls back at once with no error and an empty
    // ranking.
    void QueryGuildBossRanking(const std::string& sceneId, Callback<GuildBossRankings> callback);
    // Whether the scene's ranking may be asked now; when so, starts its cool-down.
    bool IsNeedQueryGuildBossRank(const std::string& sceneId);

    // "PVEHandler.QueryGuildPVEPlayerPoint" with an empty body: the reply, read as the player's point record,
    // becomes ActivityManager.PlayerPVETotalPoint (none after an error or an unreadable reply); then calls back.
    void QueryGuildPVEPlayerPoint(std::function<void()> callback = {});

    // The held race as the one element of a new list (also when there is none).
    std::vector<std::shared_ptr<GuildBossData>> GetAllAvailableBossInfo() const;
    std::vector<std::shared_ptr<GuildBossData>> GetStartedBossInfos() const;
    // No race is looked up by scene: always none.
    std::shared_ptr<GuildBossData> GetBossDataByScene(const SceneStaticData& scene) const;
    // A held race whose boss's activity has plays left today, or whose activity record may still buy plays back.
    bool IsCanPlayAnyGuildBoss() const;

    void GM_ChangeGuildBossToNextWeek(ErrorCallback callback);
    void GM_SetGildBPoint(int points, ErrorCallback callback);
    void GM_SetEndTime(const std::string& sceneName, eng::DateTime endTime, ErrorCallback callback);
    // The reply's boss record goes to the container's OnGuildBossInfoUpdate.
    void GM_GuildBossDamage(const std::string& sceneId, int damage, ErrorCallback callback);

    AccountManager& Account;
    // Scene id to the time until which its ranking is not asked again.
    std::map<std::string, eng::DateTime> QueryGuildBossCDTimeMap;
};

} // namespace Game
