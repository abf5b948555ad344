#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/DateTime.h"
#include "engine/reflect/Reflect.h"

namespace Game {

class ActivityStaticData;
class GuildData;
class SceneStaticData;

// One guild's side of the weekly guild boss race: the boss it fights now, the damage on it and its score.
class GuildBossInfo {
public:
    static constexpr const char* GuildIDKey = "Guild";
    static constexpr const char* SceneKey = "Scene";
    static constexpr const char* DamageKey = "Damage";
    static constexpr const char* GuildNameKey = "GuildName";
    static constexpr const char* IconKey = "Icon";
    static constexpr const char* LeaderKey = "Leader";
    static constexpr const char* WeekKey = "Week";
    static constexpr const char* NowScoreKey = "NowScore";
    static constexpr const char* EnemyKey = "Enemy";
    static constexpr const char* EndTimeKey = "EndTime";
    static constexpr const char* IsOpenKey = "IsOpen";
    static constexpr const char* IsCanGetRewardKey = "IsCanGetReward";
    static constexpr const char* FastestSecondKey = "FastestSecond";
    // The HP of a boss whose scene or boss character is missing from the tables.
    static constexpr std::int64_t sMaxHP = 999'999'999;

    GuildBossInfo() = default;
    explicit GuildBossInfo(const SceneStaticData& scene);

    std::string _id;
    std::string Guild;
    std::string GuildName;
    std::string Leader;
    std::string Icon;
    std::string Scene;
    std::int64_t Damage = 0;
    std::string Enemy;
    int Week = -1;
    std::int64_t NowScore = 0;
    eng::DateTime StartTime = *eng::DateTime::FromYMDHMS(1990, 1, 1);
    bool IsOpen = false;
    bool IsCanGetReward = false;
    eng::DateTime EndTime = *eng::DateTime::FromYMDHMS(1990, 1, 1);
    int FastestSecond = -1;

    std::shared_ptr<Game::SceneStaticData> SceneStaticData() const;
    // The max HP of the boss character of a scene; none when the scene or its boss character is missing.
    static bool FindBossMaxHP(const std::string& sceneId, std::int64_t& hp);
    // sMaxHP when the scene or its boss character is missing.
    std::int64_t BossMaxHP() const;
    std::int64_t NowHP() const { return BossMaxHP() - Damage; }
    // The race is of another week than the game clock's.
    bool NeedReset() const;
    bool IsPassed() const { return FastestSecond > 0; }
    // The race's chain: the scenes of the own scene's activity whose switches are on in the version text, in
    // fighting order (the activity's scene order); empty without the scene row or its activity row.
    std::vector<std::shared_ptr<Game::SceneStaticData>> ActivityScenes(std::string_view versionInfo) const;
    // The HP of the bosses of the chain before this record's scene (those beaten) plus the damage on it; a scene
    // whose boss is missing adds nothing. Outside the chain (its switch off) it is the damage alone.
    std::int64_t GetNowScore(std::string_view versionInfo) const;
    // The HP of every boss of the chain.
    std::int64_t GetAllBossHP(std::string_view versionInfo) const;
    // The scene after this record's in the chain; none when it is the last or not in it.
    std::shared_ptr<Game::SceneStaticData> GetNextLevelSceneStaticData(std::string_view versionInfo) const;
    // The boss of the activity (of the scene) is this record's and has HP left.
    bool CanPlay(const ActivityStaticData& activity) const;
    bool CanPlay(const Game::SceneStaticData& scene) const;
    // Wins against none, a lower score, or on an equal score when it started its boss earlier.
    bool IsWin(const GuildBossInfo* other) const;
    bool CheckCanGetJoinReward() const { return true; }
    void SetGuildInfo(const GuildData& guild);
};

ENG_RECORD_DECLARE(GuildBossInfo)

} // namespace Game
