#pragma once

#include <functional>
#include <memory>

#include "core/ui/PanelKit.h"
#include "guilds/data/GuildStaticData.h"

namespace Game {

class GuildData;

// The level-up control of one guild skill: refuses a skill already at the guild's level or points short of the
// cost, else asks and sends the skill level-up; OnSkillUpdate runs after a successful one. Without a guild record
// it does nothing.
class LevelSkillItem final : public Panel<LevelSkillItem> {
public:
    static constexpr const char* Name = "UI/Guild/LevelSkillItem";

#define GC_LEVEL_SKILL_ITEM_FIELDS(F)                                                                                  \
    F(eng::Ref<eng::ui::Image>, Icon)                                                                                  \
    F(eng::Ref<eng::ui::Text>, Info, Level, CostInfo)                                                                  \
    F(eng::Ref<eng::GameObject>, UpgradeButton)                                                                        \
    F(eng::Ref<eng::ui::Button>, LvUpButton)
    ENG_DECLARE_FIELDS(GC_LEVEL_SKILL_ITEM_FIELDS)

    std::shared_ptr<GuildData> _GuildData;
    GuildStaticData::SkillType _SkillType = GuildStaticData::SkillType::StaminaIncrease;
    std::function<void()> OnSkillUpdate;

    // The data entry: stores nothing and fills no control.
    void SetData(GuildStaticData::SkillType, std::shared_ptr<GuildData>) {}
    void OnLvUp();

protected:
    void OnAwake() override;

private:
    void SendLevelUp();
};
ENG_RECORD_DECLARE(LevelSkillItem)
ENG_REGISTER_COMPONENT(LevelSkillItem)

} // namespace Game
