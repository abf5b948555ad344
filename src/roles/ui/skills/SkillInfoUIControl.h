#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/PanelKit.h"
#include "engine/math/Color.h"

namespace Game {

class ItemIconControl;
class RoleData;
class SkillData;
class SkillUpgradeStaticData;

// The information panel of one skill of one role: name, icon, level against the highest, damage rate, element,
// skill-point tip and the description with the role's hit values, and while the skill can still rise the next
// level's role-level need, money and up to three materials. Its level-up button hands the skill to onLevelUp.
class SkillInfoUIControl final : public Panel<SkillInfoUIControl> {
public:
    static constexpr const char* Name = "UI/Skill/SkillInfoUIControl";
    // At most this many hit values fill the description's placeholders.
    static constexpr std::size_t MaxTipValues = 6;

#define GC_SKILL_INFO_UI_CONTROL_FIELDS(F)                                                                             \
    F(eng::Ref<eng::ui::Text>, TitleNameText, LevelText, DamageText, SpText, SkillDesc, CostMoneyText, LimitLvText)    \
    F(eng::Ref<eng::ui::Image>, RoleIcon, Icon)                                                                        \
    F(std::vector<eng::Ref<eng::ui::Image>>, AttrIconList)                                                             \
    F(eng::Ref<eng::GameObject>, Remind, LevelUpObj)                                                                   \
    F(eng::Ref<eng::ui::Button>, LevelUpButton)                                                                        \
    F(eng::Ref<eng::GameObject>, LevelUpOff, LimitLvObj)                                                               \
    F(eng::Ref<eng::ui::Button>, SkillViewButton, CloseButton)                                                         \
    F(std::vector<eng::Ref<eng::GameObject>>, MatMaskList, MatIconParentList)                                          \
    F(std::vector<eng::Ref<eng::ui::Text>>, MatCountList)                                                              \
    /* Template paths of the material icon (an ItemIconControl) and of the level-up effect. */                         \
    F(std::string, ItemIconPrefab)
    ENG_DECLARE_FIELDS(GC_SKILL_INFO_UI_CONTROL_FIELDS)
    eng::Color OkColor = eng::Color::white;
    eng::Color NoColor = eng::Color::red;
    std::string LevelUpEffectPrefab;
    eng::Ref<eng::GameObject> LevelUpEffectParent;

    std::function<void(std::shared_ptr<Game::SkillData>)> onLevelUp;
    std::function<void(std::shared_ptr<Game::SkillData>)> onSkillView;
    std::function<void()> onDisable;

    // Fills the panel for the skill of the role; without a skill the panel hides itself.
    void SetData(const std::string& roleIconSprite, std::shared_ptr<Game::SkillData> skill,
                 std::shared_ptr<RoleData> role);
    void OnLevelUp();
    void OnSkillView();
    // Closes the panel (its disable tells onDisable).
    void OnClose() {
        Hide();
    }
    // Plays the level-up effect once more.
    void ShowLevelUpEffect();
    const std::shared_ptr<Game::SkillData>& SkillData() const {
        return _SkillData;
    }

    // The description of the skill for the role: its tip formatted with the floored hit values of its damaging
    // triggers (at most six). A tip naming a value beyond those is shown as written.
    static std::string Description(const Game::SkillData& skill, RoleData& role);
    // floor(HurtRateOnUI x 100 x the level group's rate at the skill's level), "% " and the attack-rate text.
    static std::string DamageRateText(const Game::SkillData& skill);

    // The material icons, made once per anchor.
    std::vector<ItemIconControl*> MatIconList;

protected:
    void OnAwake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowMaterial(std::size_t cell, const std::string& itemId, int cost);
    void ClearEffect();

    std::shared_ptr<RoleData> _RoleData;
    std::shared_ptr<Game::SkillData> _SkillData;
};
ENG_RECORD_DECLARE(SkillInfoUIControl)
ENG_REGISTER_COMPONENT(SkillInfoUIControl)

} // namespace Game
