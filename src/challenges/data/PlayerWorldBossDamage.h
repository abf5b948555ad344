#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "account/data/AccountSubInfo.h"
#include "engine/reflect/Reflect.h"

namespace Game {

// One row of the world boss's damage ranking. Damages are 64-bit, as the boss's own: a player may deal more than
// 32 bits hold to a boss of 3,000,000,000 HP.
class PlayerWorldBossDamage : public AccountSubInfo {
public:
    static constexpr const char* BossIDKey = "BossID";
    static constexpr const char* DamageKey = "Damage";
    static constexpr const char* MaxDamageKey = "MaxDamage";
    static constexpr const char* IsGotRewardKey = "IsGotReward";
    static constexpr const char* RankKey = "Rank";

    bool IsGotReward = false;
    int Rank = 0;
    std::string BossID;
    // The player's total on today's boss.
    std::int64_t Damage = 0;
    // The player's best in one fight.
    std::int64_t MaxDamage = 0;
    std::string GuildName;
    int JoinCount = 0;
    std::vector<std::string> RoleIDs;
};

ENG_RECORD_DERIVED(PlayerWorldBossDamage, AccountSubInfo, ENG_FIELD(IsGotReward), ENG_FIELD(Rank), ENG_FIELD(BossID),
                   ENG_FIELD(Damage), ENG_FIELD(MaxDamage), ENG_FIELD(GuildName), ENG_FIELD(JoinCount),
                   ENG_FIELD(RoleIDs))

} // namespace Game
