#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "challenges/data/WorldBossData.h"
#include "challenges/data/WorldBossInfo.h"
#include "engine/base/DateTime.h"

namespace Game {

class AccountManager;
class SceneStaticData;
class WWWError;

// The world boss manager: the last reply of the world boss query, the reborn schedule and the developer commands.
// Main thread only.
class WorldBossManager {
public:
    using ErrorCallback = std::function<void(std::shared_ptr<WWWError>)>;
    using QueryCallback = std::function<void(std::shared_ptr<WWWError>, std::shared_ptr<Game::WorldBossData>)>;

    static constexpr const char* QueryWorldBossDataRoute = "WorldBossHandler.QueryWorldBossData";
    static constexpr const char* GMDeleteTodayBossAndDamagesRoute = "WorldBossHandler.GM_DeleteTodayBossAndDamages";
    static constexpr const char* GMEndTodayBossRoute = "WorldBossHandler.GM_EndTodayBoss";
    static constexpr const char* GMReBornBossRoute = "WorldBossHandler.GM_ReBornBoss";
    static constexpr const char* GMSetEndTimeRoute = "WorldBossHandler.GM_SetEndTime";
    static constexpr const char* GMSetPlayerDamageRoute = "WorldBossHandler.GM_SetPlayerDamage";
    static constexpr const char* GMNextBossRoute = "WorldBossHandler.GM_NextBoss";

    // The server's rules; the client reads none of them.
    static constexpr const char* NoWorldBossError = "NoWorldBoss";
    static constexpr const char* RewardMailTypeID = "12";
    static constexpr const char* IsCheckDamageKey = "IsCheckDamage";
    static constexpr const char* IsTimeOutKey = "IsTimeOut";
    static constexpr int BossEndTime = 5;
    static constexpr double OverLimitDamage = 100.0;
    static constexpr int DamageRandomPercentage = 10000;
    static constexpr int RankCount = 50;
    static constexpr int BossDynamicHP_FVCount = 100;
    static constexpr int BossDynamicHP_LoginDays = 7;

    static constexpr int ReBornBossHour = WorldBossInfo::ReBornBossHour;
    static constexpr int BossLifeTime = WorldBossInfo::BossLifeTime;
    // A world boss runs now (WorldBossInfo::HasWorldBossNow).
    static inline bool& HasWorldBossNow = WorldBossInfo::HasWorldBossNow;

    explicit WorldBossManager(AccountManager& inAccountManager) : Account(inAccountManager) {}
    WorldBossManager(const WorldBossManager&) = delete;
    WorldBossManager& operator=(const WorldBossManager&) = delete;

    // The account model that owns this manager.
    AccountManager& Account;
    // The last reply with data; none before it. Setting none is ignored (SetWorldBossData).
    std::shared_ptr<Game::WorldBossData> WorldBossData;
    void SetWorldBossData(std::shared_ptr<Game::WorldBossData> inData);

    // A reply is held and its boss's scene is the row's.
    bool IsBossScene(const SceneStaticData* inRow) const;
    // Asks for today's boss. A reply with data replaces the held one; one without keeps it. The callback (may be
    // empty) gets the request's error (none on success) and the held data.
    void QueryWorldBossDatas(QueryCallback inCallback);
    // Puts a query's outcome into the model as QueryWorldBossDatas does: data without an error replaces the held.
    void ApplyQueryReply(const std::shared_ptr<WWWError>& inError, std::shared_ptr<Game::WorldBossData> inReply);

    static eng::DateTime TodayRebornTime() { return WorldBossInfo::TodayRebornTime(); }
    // 00:00 of now's date when the held boss ended by then (a new one is due), else 00:00 of the next day. Without
    // a held reply a boss is due: 00:00 of now's date.
    eng::DateTime GetNextReBornTime(eng::DateTime inNow) const;
    // Whole hours (at least two digits) and minutes from now to the reborn time: "05:07".
    static std::string GetCountDownString(eng::DateTime inNow, eng::DateTime inRebornTime);

    // Developer commands; the callbacks (may be empty) get the error or null.
    void GM_DeleteTodayBossAndDamages(ErrorCallback inCallback);
    void GM_EndTodayBoss(ErrorCallback inCallback);
    void GM_ReBornBoss(ErrorCallback inCallback);
    // Sends the end time as 100-nanosecond ticks since 0001-01-01.
    void GM_SetEndTime(const std::string& inScene, eng::DateTime inEndTime, ErrorCallback inCallback);
    void GM_WorldBossDamage(std::int64_t inDamage);
    void GM_NextBoss();
};

} // namespace Game
