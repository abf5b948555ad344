/*
 * Lays out the level-by-skill grid and binds one level-up control per skill to the account's
 * guild. Refresh does all of it, both on enable and as the controls' update callback, so it reuses
 * rows instead of making them anew. Grid buttons find their control by index, so SkillItems must
 * stand in SkillType order.
 */
#include "guilds/ui/GuildSkillPanel.h"

#include <string>

#include "account/data/AccountData.h"
#include "content/LocalizationText.h"
#include "core/EngineHelper.h"
#include "engine/assets/Instantiate.h"
#include "guilds/data/GuildData.h"
#include "guilds/data/GuildStaticData.h"
#include "guilds/ui/GuildLevelSkillUIControl.h"
#include "guilds/ui/LevelSkillItem.h"

namespace Game {

ENG_RECORD_DEFINE(GuildSkillPanel, ENG_LISTED_FIELDS(GC_GUILD_SKILL_PANEL_FIELDS))

namespace {
// Holds as a count only while PunishPowerIncrease is the highest skill value and the values run
// from 0 without gaps.
constexpr int kSkillCount = static_cast<int>(GuildStaticData::SkillType::PunishPowerIncrease) + 1;
} // namespace

void GuildSkillPanel::OnEnable() {
    Refresh();
}

// Buttons are wired once, when the row is made, so later refreshes add no second listener. The
// caller must have checked LevelRow.
GuildLevelSkillUIControl* GuildSkillPanel::MakeRow() {
    eng::GameObject* copy = eng::Instantiate(LevelRow->gameObject(), LevelRow->gameObject().parent());
    auto* row = copy ? copy->GetComponent<GuildLevelSkillUIControl>() : nullptr;
    if (!row) return nullptr;
    for (std::size_t i = 0; i < row->SkillButtonObjects.size(); ++i)
        Listen(row->SkillButtonObjects[i], &GuildSkillPanel::OnRowSkill, static_cast<int>(i));
    Rows.emplace_back(row);
    return row;
}

void GuildSkillPanel::Refresh() {
    const AccountData* data = AccountRecord();
    const auto guild = data ? data->Guild : nullptr;
    if (LevelRow) LevelRow->gameObject().SetActive(false);
    // Without a guild or a template the count is zero: no row is made and existing ones are
    // hidden.
    const std::size_t levels = guild && LevelRow ? GuildStaticData::AllLevel() : 0;
    while (Rows.size() < levels)
        if (!MakeRow()) break;
    for (std::size_t i = 0; i < Rows.size(); ++i) {
        GuildLevelSkillUIControl* row = Rows[i].Get();
        if (!row) continue;
        row->gameObject().SetActive(i < levels);
        // Index 0 shows level 1.
        if (i < levels) row->SetLevel(static_cast<int>(i) + 1);
    }
    if (guild) EngineHelper::SetTextValue(PointText.Get(), std::to_string(guild->Point));
    for (std::size_t i = 0; i < SkillItems.size() && static_cast<int>(i) < kSkillCount; ++i) {
        LevelSkillItem* item = SkillItems[i].Get();
        if (!item) continue;
        const auto type = static_cast<GuildStaticData::SkillType>(i);
        item->_SkillType = type;
        // Assigned even when null, so the control does not keep a guild the account has left.
        item->_GuildData = guild;
        item->OnSkillUpdate = Bind(&GuildSkillPanel::Refresh);
        if (!guild) continue;
        const int level = guild->SkillLevel(type);
        EngineHelper::SetTextValue(item->Info.Get(), LocalizationText::Get("UI_Guild_Skill") + std::to_string(i));
        EngineHelper::SetTextValue(item->Level.Get(), "LV." + std::to_string(level));
        EngineHelper::SetTextValue(item->CostInfo.Get(), std::to_string(GuildStaticData::GetSkillLevelUpCost(level)));
    }
}

void GuildSkillPanel::OnRowSkill(int skill) {
    if (skill >= 0 && static_cast<std::size_t>(skill) < SkillItems.size())
        if (LevelSkillItem* item = SkillItems[static_cast<std::size_t>(skill)].Get()) item->OnLvUp();
}

} // namespace Game
