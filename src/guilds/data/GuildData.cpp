/*
 * Answers questions about one guild by joining its record with the rows of GuildStaticData.
 * Capacity and level-up checks read the row of the guild's Level, while skill values read the row
 * numbered like the skill's own level. A missing row never fails a call; each method has its own
 * fallback.
 */
#include "guilds/data/GuildData.h"

#include <cmath>

#include "items/data/ItemStaticData.h"

namespace Game {

ENG_RECORD_DEFINE(GuildData, ENG_FIELD(_id), ENG_FIELD(GuildName), ENG_FIELD(LeaderName), ENG_FIELD(Leader),
                  ENG_FIELD(ViceLeader), ENG_FIELD(ExamineType), ENG_FIELD(Description), ENG_FIELD(Announce),
                  ENG_FIELD(Icon), ENG_FIELD(Point), ENG_FIELD(BPoint), ENG_FIELD(Level), ENG_FIELD(IsSystemGuild),
                  ENG_FIELD(Count), ENG_FIELD(Skills))

using SkillType = GuildStaticData::SkillType;

std::shared_ptr<GuildStaticData> GuildData::GuildStaticData() const {
    return GuildStaticData::GetStaticData(Level);
}

bool GuildData::CanLevelup() const {
    const auto row = GuildStaticData();
    return row && Point >= row->Cost && row->NextLevel() != nullptr;
}

int GuildData::MemberMaxCount() const {
    const auto row = GuildStaticData();
    return row ? row->MemberCount : DefaultMemberCount;
}

// Unlike IsFull, which falls back to DefaultMemberCount, a guild of 10 members whose level has no
// row counts as full here.
bool GuildData::IsMemberFull() const {
    const auto row = GuildStaticData();
    return !row || Count >= row->MemberCount;
}

int GuildData::SkillLevel(SkillType type) const {
    // The unsigned cast turns a negative type into a huge index, so one comparison covers both
    // ends of the list.
    const auto index = static_cast<std::size_t>(type);
    return index < Skills.size() ? Skills[index] : 0;
}

namespace {
float ValueAt(SkillType type, int level) {
    switch (type) {
    case SkillType::StaminaIncrease:
        return GuildStaticData::GetValue_StaminaIncrease(level);
    case SkillType::ShopTreat:
        return GuildStaticData::GetValue_ShopTreat(level);
    case SkillType::UpgradeCostOff:
        return GuildStaticData::GetValue_UpgradeCostOff(level);
    case SkillType::PunishRateIncrease:
        return GuildStaticData::GetValue_PunishRateIncrease(level);
    case SkillType::PunishPowerIncrease:
        return GuildStaticData::GetValue_PunishPowerIncrease(level);
    }
    return 1.0f;
}
} // namespace

float GuildData::GetSkillValue(SkillType type) const {
    return ValueAt(type, SkillLevel(type));
}

float GuildData::GetNextSkillValue(SkillType type) const {
    const int next = SkillLevel(type) + 1;
    // Checked here because ValueAt's fallback for a missing row differs by skill and is 0 for some
    // of them.
    if (!GuildStaticData::GetStaticData(next)) return 1.0f;
    return ValueAt(type, next);
}

int GuildData::GetShopMoney(const std::string& priceItemId, int price) const {
    if (priceItemId != ItemStaticData::MoneyItemID) return price;
    // With a ShopTreat of 0.5, a price of 25 becomes 12.5 and is charged as 12.
    return static_cast<int>(std::floor(GetSkillValue(SkillType::ShopTreat) * static_cast<float>(price)));
}

} // namespace Game
