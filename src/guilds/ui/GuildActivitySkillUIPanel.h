#pragma once

#include <memory>
#include <vector>

#include "core/ui/PanelKit.h"
#include "core/widgets/AttrItem.h"
#include "core/widgets/SimpleHeadPic.h"

namespace Game {

class GuildActivityQuestSkillData;
class GuildActivityQuestSkillStaticData;

// The guild activity skill page: one row per skill of the skill table, the player's head picture, name and
// contribution points, and the attack and HP bonus of the skills for five elements (Wind, Water, Fire, Dark,
// Light; Thunder has no row). Closed while the feature switch "159" is off; shown, it asks for the skill levels
// (the held ones when the account has them) and draws from the account's record.
class GuildActivitySkillUIPanel final : public Panel<GuildActivitySkillUIPanel> {
public:
    static constexpr const char* Name = "UI/Guild/GuildActivityQuest/GuildActivitySkillPanel";
    // The feature switch of the page.
    static constexpr const char* GuildActivitySkill = "159";

#define GC_GUILD_ACTIVITY_SKILL_PANEL_FIELDS(F)                                                                        \
    F(eng::Ref<eng::ui::RecyclingList>, SkillList)                                                                     \
    F(eng::Ref<eng::GameObject>, GuildActivitySkillItem)                                                               \
    F(eng::Ref<Game::SimpleHeadPic>, SimpleHeadPic)                                                                    \
    F(eng::Ref<eng::ui::Text>, PlayerName, Point)                                                                      \
    F(std::vector<eng::Ref<Game::AttrItem>>, AttackAttrItemList, HPAttrItemList)
    ENG_DECLARE_FIELDS(GC_GUILD_ACTIVITY_SKILL_PANEL_FIELDS)

    void OnEnable() override;

    // Lists the skills when the account holds its skill record; without it nothing is shown.
    void SetData();
    // The player's picture, name, points and the bonus rows.
    void RefreshInfo();
    void DisplayItem(eng::GameObject& cell, int index);

private:
    bool listReady_ = false;
};
ENG_RECORD_DECLARE(GuildActivitySkillUIPanel)
ENG_REGISTER_COMPONENT(GuildActivitySkillUIPanel)

// One skill row: icon, description, "level/max" and the next level's cost ("0" at the highest level), and the
// level-up button, which refuses a skill at its highest level or points short of the cost with a box, else buys
// the level and redraws the row and the page.
class GuildActivitySkillItem final : public Panel<GuildActivitySkillItem> {
public:
    static constexpr const char* Name = "UI/Guild/GuildActivityQuest/GuildActivitySkillItem";

#define GC_GUILD_ACTIVITY_SKILL_ITEM_FIELDS(F)                                                                         \
    F(eng::Ref<eng::ui::Image>, Icon)                                                                                  \
    F(eng::Ref<eng::ui::Text>, Info, Level, Cost)                                                                      \
    F(eng::Ref<eng::ui::Button>, AddLevelButton)
    ENG_DECLARE_FIELDS(GC_GUILD_ACTIVITY_SKILL_ITEM_FIELDS)

    std::shared_ptr<GuildActivityQuestSkillStaticData> _GuildActivityQuestSkillStaticData;

    void SetData(std::shared_ptr<GuildActivityQuestSkillStaticData> inRow);
    void OnAddLevel();

protected:
    void OnAwake() override;

private:
    void OnAdded(std::shared_ptr<GuildActivityQuestSkillData> inRecord);
};
ENG_RECORD_DECLARE(GuildActivitySkillItem)
ENG_REGISTER_COMPONENT(GuildActivitySkillItem)

} // namespace Game
