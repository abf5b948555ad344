#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/base/DateTime.h"
#include "engine/reflect/Reflect.h"

namespace Game {

class SceneStaticData;

// Today's world boss as the server sends it: its scene, whether it was killed, the damage every player dealt so
// far and its HP (-1 for the fallback sMaxHP). A boss is born at 00:00 of the game clock and lives the day.
class WorldBossInfo {
public:
    static constexpr const char* SceneKey = "Scene";
    static constexpr const char* IsDeadKey = "IsDead";
    static constexpr const char* DamageKey = "Damage";
    static constexpr const char* StartTimeKey = "StartTime";
    static constexpr const char* EndTimeKey = "EndTime";
    static constexpr const char* TimeOutKey = "TimeOut";
    static constexpr std::int64_t sMaxHP = 3000000000LL;
    // A boss is born at this hour of the game clock and lives BossLifeTime hours.
    static constexpr int ReBornBossHour = 0;
    static constexpr int BossLifeTime = 24;
    // A world boss runs now. Always true: a boss is reborn at 00:00 and lives the whole day; tests switch it off.
    static inline bool HasWorldBossNow = true;

    std::string _id;
    std::string Scene;
    bool IsDead = false;
    std::int64_t Damage = 0;
    std::int64_t MaxHP = -1;
    eng::DateTime EndTime = *eng::DateTime::FromYMDHMS(1990, 1, 1);
    eng::DateTime StartTime;

    // Today's date of the game clock at the reborn hour.
    static eng::DateTime TodayRebornTime();

    WorldBossInfo() = default;
    // A boss of the scene row.
    explicit WorldBossInfo(const Game::SceneStaticData& inScene);

    std::shared_ptr<Game::SceneStaticData> SceneStaticData() const;
    std::int64_t BossMaxHP() const { return MaxHP == -1 ? sMaxHP : MaxHP; }
    // Not clamped: below 0 once the damage passes the HP.
    std::int64_t NowHP() const { return BossMaxHP() - Damage; }
    // The part of the boss's day left, in whole hours (0 to 23) over 24.
    float NowLeaveTime() const;
    // Alive, or killed but not yet ended.
    bool CheckCanGetJoinReward() const;
};

ENG_RECORD_DECLARE(WorldBossInfo)

} // namespace Game
