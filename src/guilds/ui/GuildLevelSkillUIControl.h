#pragma once

#include <vector>

#include "core/ui/PanelKit.h"

namespace Game {

// One row of the guild's level-by-skill grid: the row's level, per skill whether the guild has yet to reach the
// row (its mark shows) and whether the row holds the skill's next step (its button is enabled), and the links to
// the next row, hidden on the table's last level. The lists run in skill order; a list shorter than the guild's
// skill levels leaves the skills past its end out (logged).
class GuildLevelSkillUIControl final : public Panel<GuildLevelSkillUIControl> {
public:
    static constexpr const char* Name = "UI/Guild/GuildLevelSkillUIControl";

#define GC_GUILD_LEVEL_SKILL_UI_CONTROL_FIELDS(F)                                                                      \
    F(eng::Ref<eng::ui::Text>, LevelLabel)                                                                             \
    F(std::vector<eng::Ref<eng::ui::Image>>, CanUseObjects, HaveNextObjects)                                           \
    F(std::vector<eng::Ref<eng::ui::Button>>, SkillButtonObjects)
    ENG_DECLARE_FIELDS(GC_GUILD_LEVEL_SKILL_UI_CONTROL_FIELDS)

    int Level = 0;

    // Lays the row out for the level against the account's guild.
    void SetLevel(int inLevel);
};
ENG_RECORD_DECLARE(GuildLevelSkillUIControl)
ENG_REGISTER_COMPONENT(GuildLevelSkillUIControl)

} // namespace Game
