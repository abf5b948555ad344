#pragma once

#include <functional>
#include <memory>
#include <string>

#include "account/ui/widgets/ScreenshotShareControl.h"
#include "core/ui/PanelKit.h"
#include "core/widgets/DragRotationControl.h"
#include "core/widgets/IconStarControl.h"
#include "engine/anim/Animator.h"
#include "engine/routine/Routine.h"
#include "items/WeaponTypeIconControl.h"
#include "items/ui/widgets/ItemListUIControl.h"
#include "presentation/TalkBubble.h"
#include "roles/ui/RoleSettingUIControl.h"
#include "roles/ui/RoleSimpleInfoPanel.h"

namespace Game {

class AccountData;
class RoleData;
class RoleDateStaticData;
class SimpleSkillIconControl;

// The role menu: the lobby's role model in the middle, the owned roles in the shared picker at the side and a short
// profile of the selected role (rarity, stars, passives, level, fight value, fragments, exclusive equipment).
// From here the role screen opens in one of its modes; the menu also sets the leader and the lobby role, previews
// a skill on the model again and again, lets the role speak its introduction, and offers the one-time
// skill-teaching stage of a role that needs it. Roles the player does not own are shown through a temporary
// record with only the static id set.
class RoleSelectUIControl final : public Panel<RoleSelectUIControl> {
public:
    static constexpr const char* Name = "UI/Role/RoleSelectUIControl";
    // Seconds the introduction stays up without a longer voice.
    static constexpr float TalkSeconds = 10.0f;
    // Seconds between two casts of the skill preview, before the skill's own CAST_TIME.
    static constexpr float PreviewLoopSeconds = 3.0f;
    static constexpr const char* ListShowParameter = "IsShow";

    // Static id of the role shown; empty until the first SetData.
    std::string RoleID;
    // True while a skill preview loops on the model.
    bool KeepShowSkill = false;

#define GC_ROLE_SELECT_UI_CONTROL_FIELDS(F)                                                                            \
    F(eng::Ref<Game::RoleSettingUIControl>, RoleSettingUIControl)                                                      \
    F(eng::Ref<Game::DragRotationControl>, DragRotationControl)                                                        \
    F(eng::Ref<eng::Animator>, RoleSelectListAnimator)                                                                 \
    F(eng::Ref<eng::GameObject>, CancelReviewSkillMask)                                                                \
    F(eng::Ref<Game::ScreenshotShareControl>, ScreenshotShareControl)                                                  \
    F(eng::Ref<Game::RoleSimpleInfoPanel>, RoleSimpleInfoPanel)                                                        \
    F(eng::Ref<WeaponTypeIconControl>, RoleSpecialWeaponUI)                                                            \
    F(eng::Ref<eng::ui::Image>, RoleQuality)                                                                           \
    F(eng::Ref<eng::ui::Text>, RoleDescription, RoleAbility, RoleFiveStarAbility, RoleFiveStarAbilityNotEnough)        \
    F(eng::Ref<IconStarControl>, IconStarControl_Detail)                                                               \
    F(eng::Ref<eng::ui::Text>, Level, FightValue)                                                                      \
    F(eng::Ref<eng::GameObject>, ChipPanel)                                                                            \
    F(eng::Ref<eng::ui::Text>, FragmentCount_Simple)                                                                   \
    F(eng::Ref<eng::ui::Image>, FragmentCountBar_Simple, FragmentCountBar_Universal)                                   \
    F(eng::Ref<ItemListUIControl>, ItemListUIControl_ExclusiveItems)                                                   \
    F(eng::Ref<eng::GameObject>, RoleSummonObject, RoleInfoObject, ShowUIOnExistRole)                                  \
    F(eng::Ref<eng::ui::Button>, RoleButton, EquipButton, SkillButton, DateButton, FashionButton, PreviewButton,       \
      GetInfoButton, SetLeaderButton, SetLobbyButton, RoleRankingButton, RoleDialogueButton, CancelReviewSkillButton)  \
    F(eng::Ref<eng::GameObject>, LeaderFunction, LeaderButtonShowHide, Remind_Training, Remind_Equip, Remind_Skill)    \
    F(eng::Ref<eng::ui::Text>, Dialog, DialogRoleName)                                                                 \
    F(eng::Ref<eng::Animator>, DialogAnimator)
    ENG_DECLARE_FIELDS(GC_ROLE_SELECT_UI_CONTROL_FIELDS)

    // Opens the menu (no loading overlay), pushed on the lobby history, then shows the leader role; the callback
    // gets the menu (before it shows the leader), or null when it cannot open.
    static void ShowPanel(std::function<void(RoleSelectUIControl*)> callback);

    // The owned record of RoleID, or null; writing stores the record's static id.
    std::shared_ptr<Game::RoleData> RoleData() const;
    void SetRoleData(const std::shared_ptr<Game::RoleData>& inRoleData);
    std::shared_ptr<Game::RoleDateStaticData> RoleDateStaticData() const;

    // Shows a role; an empty id shows the account's leader.
    void SetData(const std::string& inRoleID);
    // The role screen switched roles.
    void OnChangeRole(const std::string& inRoleID) {
        SetData(inRoleID);
    }
    // The picker picked a role: shows it, then offers its skill teaching.
    void OnChangeRole(const std::shared_ptr<Game::RoleData>& inRoleData);
    void ShowHideAllButton(bool isShow);

    void OnTraining();
    void OnEquip();
    void OnSkill();
    void OnFashion();
    void OnDatePanel();
    void OnPreview();
    void OnGetInfo();
    void OnSetLeader();
    void OnSetLobby();
    void OnRoleRanking();
    void OnRoleDialogue();
    void OnRandomTalk();
    void HideDialog();
    void ResetDialog();

    // Offers the skill-teaching stage once to an owned role that needs it.
    void ProcessRoleTeach(const std::shared_ptr<Game::RoleData>& inRoleData);
    void OnReviewSkillClick(SimpleSkillIconControl* inIcon);
    // Starts the looping preview of a skill on the model.
    void ReviewSkill(const std::string& inSkillID);
    void OnCancelReviewSkill();

    const TalkBubble& Bubble() const {
        return _Bubble;
    }

protected:
    void OnAwake() override;
    void Start() override;
    void OnEnable() override;

private:
    eng::Routine PreviewSkill(std::string inSkillID);
    void ShowFragments(const Game::RoleData& role);
    std::shared_ptr<Game::AccountData> Account() const;

    TalkBubble _Bubble;
};
ENG_RECORD_DECLARE(RoleSelectUIControl)
ENG_REGISTER_COMPONENT(RoleSelectUIControl)

} // namespace Game
