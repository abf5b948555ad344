#pragma once

#include <functional>
#include <memory>
#include <string>

#include "account/ScreenshotShareControl.h"
#include "core/ui/Panel.h"
#include "core/widgets/IconStarControl.h"
#include "engine/anim/Animator.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/RefFields.h"
#include "engine/reflect/Reflect.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "items/ItemListUIControl.h"
#include "lobby/DragRotationControl.h"
#include "lobby/TalkBubble.h"
#include "roles/RoleSettingUIControl.h"
#include "roles/RoleSimpleInfoPanel.h"
#include "roles/WeaponTypeIconControl.h"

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

    eng::Ref<Game::RoleSettingUIControl> RoleSettingUIControl;
    eng::Ref<Game::DragRotationControl> DragRotationControl;
    eng::Ref<eng::Animator> RoleSelectListAnimator;
    eng::Ref<eng::GameObject> CancelReviewSkillMask;
    eng::Ref<Game::ScreenshotShareControl> ScreenshotShareControl;
    eng::Ref<Game::RoleSimpleInfoPanel> RoleSimpleInfoPanel;
    eng::Ref<WeaponTypeIconControl> RoleSpecialWeaponUI;
    eng::Ref<eng::ui::Image> RoleQuality;
    eng::Ref<eng::ui::Text> RoleDescription;
    eng::Ref<eng::ui::Text> RoleAbility;
    eng::Ref<eng::ui::Text> RoleFiveStarAbility;
    eng::Ref<eng::ui::Text> RoleFiveStarAbilityNotEnough;
    eng::Ref<IconStarControl> IconStarControl_Detail;
    eng::Ref<eng::ui::Text> Level;
    eng::Ref<eng::ui::Text> FightValue;
    eng::Ref<eng::GameObject> ChipPanel;
    eng::Ref<eng::ui::Text> FragmentCount_Simple;
    eng::Ref<eng::ui::Image> FragmentCountBar_Simple;
    eng::Ref<eng::ui::Image> FragmentCountBar_Universal;
    eng::Ref<ItemListUIControl> ItemListUIControl_ExclusiveItems;
    eng::Ref<eng::GameObject> RoleSummonObject;
    eng::Ref<eng::GameObject> RoleInfoObject;
    eng::Ref<eng::GameObject> ShowUIOnExistRole;
    eng::Ref<eng::ui::Button> RoleButton;
    eng::Ref<eng::ui::Button> EquipButton;
    eng::Ref<eng::ui::Button> SkillButton;
    eng::Ref<eng::ui::Button> DateButton;
    eng::Ref<eng::ui::Button> FashionButton;
    eng::Ref<eng::ui::Button> PreviewButton;
    eng::Ref<eng::ui::Button> GetInfoButton;
    eng::Ref<eng::ui::Button> SetLeaderButton;
    eng::Ref<eng::ui::Button> SetLobbyButton;
    eng::Ref<eng::ui::Button> RoleRankingButton;
    eng::Ref<eng::ui::Button> RoleDialogueButton;
    eng::Ref<eng::ui::Button> CancelReviewSkillButton;
    eng::Ref<eng::GameObject> LeaderFunction;
    eng::Ref<eng::GameObject> LeaderButtonShowHide;
    eng::Ref<eng::GameObject> Remind_Training;
    eng::Ref<eng::GameObject> Remind_Equip;
    eng::Ref<eng::GameObject> Remind_Skill;
    eng::Ref<eng::ui::Text> Dialog;
    eng::Ref<eng::ui::Text> DialogRoleName;
    eng::Ref<eng::Animator> DialogAnimator;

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
    void OnChangeRole(const std::string& inRoleID) { SetData(inRoleID); }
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

    const TalkBubble& Bubble() const { return _Bubble; }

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
