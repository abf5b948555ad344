/*
 * Holds the guild level table and answers lookups by level. The same rows serve two scales: cost,
 * capacity and check-in tiers go by guild level, while the GetValue functions and the skill cost
 * go by skill level. GuildCheckinRewardStaticData fills CheckinRewards from its own table, so this
 * table must be loaded before that one.
 */
#include "guilds/data/GuildStaticData.h"

#include <cmath>

#include "core/RunState.h"

namespace Game {

// CheckinRewards is marked as not mapped because its tiers come from another table, not from a
// column of this one.
ENG_RECORD_DEFINE(GuildStaticData, ENG_FIELD(Level), ENG_FIELD(Cost), ENG_FIELD(SkillCost), ENG_FIELD(MemberCount),
                  ENG_FIELD(StaminaIncrease), ENG_FIELD(ShopTreat), ENG_FIELD(UpgradeCostOff),
                  ENG_FIELD(PunishRateIncrease), ENG_FIELD(PunishPowerIncrease), ENG_FIELD_NOT_MAPPED(CheckinRewards))

StaticTable<GuildStaticData, int>& GuildStaticData::Table() {
    static StaticTable<GuildStaticData, int> table(std::string(TableName),
                                                   [](const GuildStaticData& row) { return row.Level; });
    return table;
}

void GuildStaticData::InitStaticData(std::string_view text, bool force) {
    Table().Fill(text, force);
}

void GuildStaticData::Clear() {
    Table().Clear();
}

namespace {
// The rows belong to the run: a new run (RunState) starts without them.
[[maybe_unused]] const bool kGuildStaticDataEndsWithTheRun = RunState::AtNewRun(nullptr, &GuildStaticData::Clear);
} // namespace

// A level past the top is asked for by every level-up check: no row is a plain answer, not a fault.
std::shared_ptr<GuildStaticData> GuildStaticData::GetStaticData(int level) {
    return Table().Find(level);
}

std::size_t GuildStaticData::AllLevel() {
    return Table().Size();
}

// The returned list is a copy, but its pointers lead to the table's own rows; the check-in reward
// load clears their tiers through it.
std::vector<std::shared_ptr<GuildStaticData>> GuildStaticData::AllRows() {
    return Table().Rows();
}

std::shared_ptr<GuildStaticData> GuildStaticData::NextLevel() const {
    return GetStaticData(Level + 1);
}

float GuildStaticData::GetValue_StaminaIncrease(int level) {
    const auto row = GetStaticData(level);
    return row ? static_cast<float>(row->StaminaIncrease) : 0.0f;
}

float GuildStaticData::GetValue_UpgradeCostOff(int level) {
    const auto row = GetStaticData(level);
    return row ? row->UpgradeCostOff : 1.0f;
}

float GuildStaticData::GetValue_ShopTreat(int level) {
    const auto row = GetStaticData(level);
    if (!row) return 1.0f;
    // A treat of 1 or more gives no discount, so the level below is used instead: if level 5 holds
    // 1.0 and level 4 holds 0.8, level 5 gives 0.8. It looks just one level down and returns that
    // value whatever it is.
    if (row->ShopTreat >= 1.0f) {
        if (const auto below = GetStaticData(level - 1)) return below->ShopTreat;
    }
    return row->ShopTreat;
}

float GuildStaticData::GetValue_PunishRateIncrease(int level) {
    const auto row = GetStaticData(level);
    return row ? row->PunishRateIncrease : 0.0f;
}

float GuildStaticData::GetValue_PunishPowerIncrease(int level) {
    const auto row = GetStaticData(level);
    // Drops the fraction, so 2.7 gives 2.
    return row ? std::trunc(row->PunishPowerIncrease) : 0.0f;
}

// The price is stored on the level being reached: going from 2 to 3 reads row 3. A result of 0 can
// also mean there is no next level.
int GuildStaticData::GetSkillLevelUpCost(int skillLevel) {
    const auto next = GetStaticData(skillLevel + 1);
    return next ? next->SkillCost : 0;
}

// Scans from the back for the highest tier reached, which needs Count ascending. With tiers at 5,
// 10 and 20, a count of 12 gives the tier of 10, and a count of 4 gives none.
std::shared_ptr<GuildCheckinRewardStaticData> GuildStaticData::GetReward(int count) const {
    for (auto it = CheckinRewards.rbegin(); it != CheckinRewards.rend(); ++it) {
        if (*it && (*it)->Count <= count) return *it;
    }
    return nullptr;
}

} // namespace Game
