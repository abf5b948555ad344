#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/PanelKit.h"
#include "core/widgets/DragRotationControl.h"
#include "items/WeaponTypeIconControl.h"
#include "roles/ui/DateUIControl.h"
#include "roles/ui/RoleFashionUIControl.h"
#include "roles/ui/RoleInfoUI.h"
#include "roles/ui/RolePreviewPanel.h"
#include "roles/ui/RoleTrainingPanel.h"
#include "roles/ui/skills/SkillEquipSetUIControl.h"
#include "roles/ui/stars/StarUIControl.h"

namespace Game {

class AccountData;
class ItemData;
class RoleData;

// The role screen: a frame around the lobby's role model with a row of tabs and one page per mode (training,
// equipment, skills, skins, dating, runes, star chart, preview). Each page is loaded through the panel registry the
// first time its mode opens, moved under the screen and from then on only shown and hidden; a page that arrives
// after the player has moved on to another mode is attached hidden. The screen shows the role's name, weapon
// type, fight value and active equipment sets, and the red dots of the training and skill tabs.
class RoleUIControl final : public Panel<RoleUIControl> {
public:
    static constexpr const char* Name = "UI/Role/RoleUIControl";
    // The named timer of an enable.
    static constexpr const char* EnableTimer = "NewSetUIControl.OnEnable";

    enum class eSelectMode {
        Role = 0,
        Equip = 1,
        Skill = 2,
        Pet = 3,
        Rune = 4,
        Fashion = 5,
        Star = 6,
        Preview = 7,
        Date = 8
    };

    eSelectMode NowSelectMode = eSelectMode::Equip;
    // Static id of the role shown.
    std::string NowRoleID;
    // Told the new role id whenever the player switches roles inside the screen.
    std::function<void(const std::string&)> onChangeRole;

    // The pages, none until their mode first opens.
    eng::Ref<Game::RoleTrainingPanel> RoleTrainingPanel;
    eng::Ref<eng::Component> EquipmentPanel; // the equipment page (equipment's RoleEquipmentPage)
    eng::Ref<SkillEquipSetUIControl> SkillPanel;
    eng::Ref<eng::Component> RuneUIPanel; // the rune page (runes' RoleRunePage)
    eng::Ref<RoleFashionUIControl> FashionPanel;
    eng::Ref<Game::StarUIControl> StarUIControl;
    eng::Ref<Game::RolePreviewPanel> RolePreviewPanel;
    eng::Ref<Game::DateUIControl> DateUIControl;

    // Objects shown, respectively hidden, while the skill page shows its skill view.
    std::vector<eng::Ref<eng::GameObject>> SkillViewShowList;
    std::vector<eng::Ref<eng::GameObject>> SkillViewHideList;
    bool IsLoadPlayer = false;

#define GC_ROLE_UI_CONTROL_FIELDS(F)                                                                                   \
    F(eng::Ref<eng::ui::Text>, RoleName, AttackValue, AliveValue)                                                      \
    F(eng::Ref<WeaponTypeIconControl>, MainWeaponImage)                                                                \
    F(eng::Ref<Game::RoleInfoUI>, RoleInfoUI)                                                                          \
    F(eng::Ref<eng::GameObject>, Info_buttom, LeftButton, Background, Background_Date, BG_cover, TrainingSelect,       \
      EquipSelect, SkillSelect, FashionSelect, DateSelect, Select_Role, Select_Equip, Select_Skill, Select_Faction,    \
      Select_Date, Remind_Role, Remind_Equip, Remind_Skill, GrilHide)                                                  \
    F(eng::Ref<Game::DragRotationControl>, DragRotationControl)                                                        \
    /* The tabs, the rune and star toggles and the information buttons. */                                             \
    F(eng::Ref<eng::ui::Button>, RoleTab, EquipTab, SkillTab, FashionTab, DateTab)                                     \
    F(eng::Ref<eng::ui::Toggle>, RuneToggle, StarToggle)                                                               \
    F(eng::Ref<eng::ui::Button>, RoleInfoButton, AttributeButton, SelectPlayerButton)
    ENG_DECLARE_FIELDS(GC_ROLE_UI_CONTROL_FIELDS)

    // Opens the screen (no loading overlay), pushed on the lobby history over the previous panel; the callback
    // gets the screen, or null when it cannot open.
    static void ShowPanel(std::function<void(RoleUIControl*)> callback);
    // Loads the screen without showing it or touching the lobby history.
    static void GetPanel(std::function<void(RoleUIControl*)> callback);

    // The owned record of NowRoleID, else a new temporary record of its character row (never stored).
    std::shared_ptr<RoleData> NowRoleData() const;

    void SetRole(const std::shared_ptr<RoleData>& inRoleData, eSelectMode inMode);
    // Opens the mode's page; Pet, Rune and Star leave the mode as it is (their toggles open them).
    void SetMode(eSelectMode inMode);
    // Shows a role the player may not own, in preview mode.
    void SetPreviewRole(const std::string& inRoleID);
    void PreviewShowHideLeftButton(bool isShow);
    void UpdateRoleInfo();
    void DisplayRole();
    void RefreshRemind_Role();
    void RefreshRemind_Skill();
    void RefreshRemind_Equip();
    void RefreshRemind_Rune() {}
    void RefreshRemind_Pet() {}
    // A page switched roles.
    void OnChangeRole(const std::shared_ptr<RoleData>& inRoleData);
    void OnEquipChange(const std::shared_ptr<ItemData>& inItemData, bool isEquip);
    void ChangeEquip(const std::shared_ptr<ItemData>& inItemData);
    // Opens rune mode when the stage control holds "Rune" as its pending function (then cleared); true then.
    bool OpenUIFunction();

    // The mode handlers.
    void OnRoleClick();
    void OnNewEquip();
    void OnClickSkill();
    void OnFashion();
    void OnPreview();
    void OnDate();
    void OnRuneClick(bool isOn);
    void OnClickStar(bool isOn);

    void CloseAllPanel();
    void RefreshLayout();
    void ShowHideAllButton(eSelectMode inMode);
    void OnSkillView();
    void OnCloseSkillView();
    void ShowDefaultLayout();
    void OnRoleInfo();
    void OnClickRoleInfo();
    void OnSelectPlayer();

    // Colours of the set names: 6 pieces or more, 4 or 5, 2 or 3.
    static eng::Color SetColor(int pieces);

protected:
    void OnAwake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // The page of a mode: shown when it arrives, stored, moved under the screen, the others closed, then given
    // the role; left hidden when the mode is no longer current.
    template <class Page> void OpenPage(eSelectMode mode, eng::Ref<Page> RoleUIControl::*slot);
    // Moves a page under the screen, keeping its local layout, and draws it on top.
    void Attach(eng::GameObject& page);
    // Hides a page that arrived after the player left its mode; true when it stays up.
    bool KeepIfCurrent(eng::Component& page, eSelectMode mode);
    void ShowStarPage();
    // The role-switch callback handed to a page; it does nothing once the screen is gone.
    std::function<void(std::shared_ptr<RoleData>)> RoleSwitch();
    std::shared_ptr<Game::AccountData> Account() const;
};
ENG_RECORD_DECLARE(RoleUIControl)
ENG_REGISTER_COMPONENT(RoleUIControl)

} // namespace Game
