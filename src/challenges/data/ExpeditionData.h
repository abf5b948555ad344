#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/reflect/Reflect.h"

namespace Game {

class AccountData;
class CharacterData;

// The player's expedition run of the day. Carried damage is kept as damage rates (0 unhurt to 100 fallen) keyed by
// the role's character id; a role without an entry is unhurt.
class ExpeditionInfo {
public:
    static constexpr const char* LevelKey = "Level";
    static constexpr int MaxLevel = 14;
    static constexpr int DamageBase = 100;
    // The scene ids of the stages, in order.
    static constexpr std::array<const char*, MaxLevel + 1> StageSceneIDs{"1980", "1981", "1982", "1983", "1984",
                                                                         "1985", "1986", "1987", "1988", "1989",
                                                                         "1990", "1991", "1992", "1993", "1994"};
    // The fight-value factor of each stage.
    static constexpr std::array<float, MaxLevel + 1> LevelPercents{0.7f, 0.75f, 0.8f, 0.85f, 0.9f, 0.95f, 1.0f, 1.0f,
                                                                   1.0f, 1.05f, 1.1f, 1.15f, 1.2f, 1.25f, 1.3f};

    // The game-clock day the run belongs to; none until the server names one.
    std::optional<std::string> Day;
    // The current stage, 0 to 14; 15 once all are won.
    int Level = 0;
    std::map<std::string, int> PlayerHpMap;
    std::map<std::string, int> EnemyHpMap;

    // (100 - the map's entry, 0 when absent) / 100.
    static float GetRoleHPRate(const std::map<std::string, int>& inMap, const std::string& inCharacterID);
    float GetPlayRoleHPRate(const std::string& inCharacterID) const {
        return GetRoleHPRate(PlayerHpMap, inCharacterID);
    }
    // The damage rate a fighter carries: 100 when down, else the whole percent of its maximum HP it lost (64-bit
    // arithmetic: boss HP passes 32 bits).
    static int GetDamageRate(const CharacterData& inData);
    // 0 for a stage already won, 1 for one still to come, else the current opponents' carried HP.
    float GetEnemyRoleHPRate(const std::string& inCharacterID, int inLevel) const;
    // The factor of the current stage; past the last stage (Level 15 once all are won), the last stage's.
    float NowLevelFightValuePercent() const;
    // Every opponent of the stage is down (and there is at least one).
    bool IsWin() const;
    // The run belongs to another day than the game clock's.
    bool NeedReset() const;
    void SetToNextLevel();
    void DayReset(const std::string& inDay);
};
ENG_RECORD(ExpeditionInfo, ENG_FIELD(Day), ENG_FIELD(Level), ENG_FIELD(PlayerHpMap), ENG_FIELD(EnemyHpMap))

// The opposing teams: entry i is stage i's.
class ExpeditionEnemyData {
public:
    std::vector<std::shared_ptr<AccountData>> Enemys;
};
ENG_RECORD_DECLARE(ExpeditionEnemyData)

// The reply of "ExpeditionHandler.QueryData".
class ExpeditionData {
public:
    std::shared_ptr<ExpeditionInfo> Info = std::make_shared<ExpeditionInfo>();
    std::shared_ptr<ExpeditionEnemyData> Enemys = std::make_shared<ExpeditionEnemyData>();

    // Stage i's opponents; none past the list.
    std::shared_ptr<AccountData> GetEnemy(int inLevel) const;
    // A stage still to fight has no opponents held yet.
    bool NeedQueryEnemy() const;
};
ENG_RECORD(ExpeditionData, ENG_FIELD(Info), ENG_FIELD(Enemys))

} // namespace Game
