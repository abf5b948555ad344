#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/reflect/Reflect.h"

namespace Game {

class AccountData;

// The player's expedition run of the day. Carried damage is kept as damage rates (0 unhurt to 100 fallen) keyed by
// the role's character id; a role without an entry is unhurt.
class ExpeditionInfo {
public:
    static constexpr int MaxLevel = 14;
    static constexpr int DamageBase = 100;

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
};
ENG_RECORD(ExpeditionData, ENG_FIELD(Info), ENG_FIELD(Enemys))

} // namespace Game
