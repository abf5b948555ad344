#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/PanelKit.h"
#include "engine/routine/Routine.h"
#include "roles/skills/SkillIconControl.h"
#include "roles/ui/skills/SkillInfoUIControl.h"

namespace Game {

class AccountData;
class RoleData;
class SkillData;
class SkillManager;

// The skill page of a role: the role's skills in fixed rows, the information panel of one skill, stepping to the
// previous or next owned role, and the skill view, where the lobby model casts the chosen skill again and again.
class SkillEquipSetUIControl final : public Panel<SkillEquipSetUIControl> {
public:
    static constexpr const char* Name = "UI/Skill/SkillEquipSetUIControl_N";
    // The connecting overlay's flag while a level-up is out.
    static constexpr const char* SkillUpgradeFlag = "SkillUpgrade";
    // Seconds between two casts of the view, before the skill's own CAST_TIME.
    static constexpr float ViewLoopSeconds = 3.0f;

#define GC_SKILL_EQUIP_SET_UI_CONTROL_FIELDS(F)                                                                        \
    F(eng::Ref<eng::ui::Image>, TopRoleIcon, ElemIcon)                                                                 \
    F(eng::Ref<eng::ui::Text>, TitleText)                                                                              \
    F(std::vector<eng::Ref<SkillSetupInfoUI>>, SkillSetupInfoUIs)                                                      \
    F(eng::Ref<eng::ui::Button>, LeftArrow, RightArrow)                                                                \
    /* The information panel's template path, where it goes and the instance (made on first use). */                   \
    F(std::string, SkillInfoUIPrefab)                                                                                  \
    F(eng::Ref<eng::GameObject>, SkillInfoParent)
    ENG_DECLARE_FIELDS(GC_SKILL_EQUIP_SET_UI_CONTROL_FIELDS)
    eng::Ref<Game::SkillInfoUIControl> SkillInfoUIControl;
    bool IsShowSkillView = false;
    eng::Ref<eng::ui::Text> SkillViewSkillName;
    eng::Ref<eng::ui::Image> SkillViewSkillAttrIcon;
    eng::Ref<eng::ui::Text> SkillViewDmgValue;
    std::vector<eng::Ref<eng::GameObject>> SkillViewShowList;
    std::vector<eng::Ref<eng::GameObject>> SkillViewHideList;
    eng::Ref<eng::ui::Button> SkillViewCloseButton;
    eng::Ref<eng::ui::Button> SkillViewInfoButton;

    std::function<void(std::shared_ptr<RoleData>)> onChangeRole;
    std::function<void()> onSkillView;
    std::function<void()> onCloseSkillView;

    std::string CharacterGenre;

    // Opens the page on the main canvas, pushed on the lobby's history, showing the role.
    static void ShowPanel(const std::string& roleId, std::function<void(SkillEquipSetUIControl*)> callback = {});

    // Ends a running view; refreshes when forced or for another role.
    void Show(const std::string& roleId, bool force);
    void Refresh();
    void OnClickSkill(const std::shared_ptr<Game::SkillData>& skill) {
        OnShowInfo(skill);
    }
    void OnShowInfo(SkillSetupInfoUI* row);
    void OnShowInfo(const std::shared_ptr<Game::SkillData>& skill);
    void OnSkillView(SkillSetupInfoUI* row);
    void OnSkillView(const std::shared_ptr<Game::SkillData>& skill);
    void OnCloseSkillView();
    void OnClickSkillViewInfo();
    void OnChangeRole(bool right);
    void OnChangeRole(const std::string& roleId);
    void OnChangeCallBack(const std::shared_ptr<RoleData>& role);
    // The information panel's level-up: checks the cost, sends the upgrade and shows its result.
    void OnLevelUp(const std::shared_ptr<Game::SkillData>& skill);
    // The upgrade's answer: a reason text is a toast; success shows the fight-value rise, refreshes the page, opens
    // the skill's information again with its level-up effect and refreshes the role screen when it is shown.
    void OnLevelUpReply(const std::string& result, std::int64_t oldValue, std::int64_t newValue,
                        const std::string& genre);
    void OnHideInfo();
    void ShowRoleModel();

    std::shared_ptr<RoleData> NowRoleData() const;
    // The skill the view plays, or null outside a view.
    const std::shared_ptr<Game::SkillData>& ViewSkill() const {
        return _ViewSkill;
    }

    bool WantsUpdate() const override {
        return true;
    }
    void Update() override;

protected:
    void OnAwake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Game::SkillInfoUIControl* EnsureInfoPanel();
    eng::Routine PlaySkillView(std::shared_ptr<Game::SkillData> skill);
    // The owned role next to the shown one in the client's role order (RoleManager::SortRoleList), wrapping at both
    // ends; the order is taken anew at each step.
    std::string NeighbourRole(bool right);

    std::shared_ptr<Game::SkillData> _ViewSkill;
    // The owned roles in display order, rebuilt at each arrow step.
    std::vector<std::shared_ptr<Game::RoleData>> _SortRoleDatat;
};
ENG_RECORD_DECLARE(SkillEquipSetUIControl)
ENG_REGISTER_COMPONENT(SkillEquipSetUIControl)

} // namespace Game
