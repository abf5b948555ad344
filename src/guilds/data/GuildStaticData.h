#pragma once

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

#include "content/StaticTable.h"
#include "engine/reflect/Reflect.h"
#include "guilds/data/GuildCheckinRewardStaticData.h"

namespace Game {

// A row of the guild level table "StaticData/Guild", keyed by Level: the cost of the next level, the member
// capacity and the value of each guild skill at this level (a skill's level reads the row of the same number).
// Empty or "0" cells keep the defaults: capacity 30, price and cost factors 1.
class GuildStaticData {
public:
    static constexpr std::string_view TableName = "StaticData/Guild";
    // The guild skills; the index of a skill's level in GuildData::Skills.
    enum class SkillType {
        StaminaIncrease = 0,
        ShopTreat = 1,
        UpgradeCostOff = 2,
        PunishRateIncrease = 3,
        PunishPowerIncrease = 4,
    };

    int Level = 1;
    int Cost = 0;
    int SkillCost = 0;
    int MemberCount = 30;
    int StaminaIncrease = 0;
    float ShopTreat = 1.0f;
    float UpgradeCostOff = 1.0f;
    float PunishRateIncrease = 0.0f;
    float PunishPowerIncrease = 0.0f;
    // The check-in reward tiers of this level in table order (filled by "StaticData/GuildCheckinReward").
    std::vector<std::shared_ptr<GuildCheckinRewardStaticData>> CheckinRewards;

    // Without force, does nothing while rows are held; otherwise replaces them with the text's rows.
    static void InitStaticData(std::string_view text, bool force);
    static void Clear();
    static std::shared_ptr<GuildStaticData> GetStaticData(int level);
    static std::size_t AllLevel();
    static std::vector<std::shared_ptr<GuildStaticData>> AllRows();
    std::shared_ptr<GuildStaticData> NextLevel() const;

    static float GetValue_StaminaIncrease(int level);
    static float GetValue_UpgradeCostOff(int level);
    // A factor of 1 or more at a level falls back to the factor of the level below when that row exists.
    static float GetValue_ShopTreat(int level);
    static float GetValue_PunishRateIncrease(int level);
    // Truncated toward zero.
    static float GetValue_PunishPowerIncrease(int level);
    // The price of raising a skill from skillLevel by one: the SkillCost of the next row; 0 without that row.
    static int GetSkillLevelUpCost(int skillLevel);

    // The highest tier whose Count the count reaches (walking from the last tier); none below every tier.
    std::shared_ptr<GuildCheckinRewardStaticData> GetReward(int count) const;

private:
    static StaticTable<GuildStaticData, int>& Table();
};

ENG_RECORD_DECLARE(GuildStaticData)

} // namespace Game
