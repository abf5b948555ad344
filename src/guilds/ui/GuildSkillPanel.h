#pragma once

#include <vector>

#include "core/ui/PanelKit.h"

namespace Game {

class GuildLevelSkillUIControl;
class LevelSkillItem;

// The guild panel's skill page: the level-by-skill grid (one row per guild level, copies of a hidden template
// row) and one level-up control per skill, bound to the account's guild. Everything is laid out again each time
// the page shows and after a level-up; a row's enabled skill button raises that skill as its control does.
class GuildSkillPanel final : public Panel<GuildSkillPanel> {
public:
    static constexpr const char* Name = "UI/Guild/GuildSkillPanel";

#define GC_GUILD_SKILL_PANEL_FIELDS(F)                                                                                 \
    F(eng::Ref<Game::GuildLevelSkillUIControl>, LevelRow)                                                              \
    F(std::vector<eng::Ref<Game::LevelSkillItem>>, SkillItems)                                                         \
    F(eng::Ref<eng::ui::Text>, PointText)
    ENG_DECLARE_FIELDS(GC_GUILD_SKILL_PANEL_FIELDS)

    // The grid rows made so far, in level order; rows past the table's levels stay hidden.
    std::vector<eng::Ref<GuildLevelSkillUIControl>> Rows;

    void Refresh();

protected:
    void OnEnable() override;

private:
    GuildLevelSkillUIControl* MakeRow();
    void OnRowSkill(int skill);
};
ENG_RECORD_DECLARE(GuildSkillPanel)
ENG_REGISTER_COMPONENT(GuildSkillPanel)

} // namespace Game
