#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/PanelKit.h"
#include "roles/RoleSelectItemInfo.h"
#include "roles/data/RoleSettingMode.h"
#include "roles/data/Screens.h"
#include "roles/data/TeamMemberSelectItemInfo.h"

namespace Game {

class AccountManager;
class FriendFightHelpData;
class GameFriendFightData;
class RoleData;
class RoleSettingItem;
class SceneStaticData;

// The shared role picker: the scrolling list of role cells through which a role is picked wherever one is (the role
// menu, the team screen of every stage mode, the star chart). Its mode says what it lists: the owned roles, every
// role (the unowned locked), own roles or friends' helpers, or the owned roles with the health they keep in the
// expedition or the abyss. Rows follow the client's role order, then the stored sort key and order; each cell shows
// the selected, remove, helper, team-slot and stage-bonus marks. Main thread only.
class RoleSettingUIControl final : public Panel<RoleSettingUIControl>, public TeamRolePicker {
public:
    static constexpr const char* Name = "UI/Role/RoleSettingUIControl";
    static constexpr int TeamSize = 6;

    using SettingMode = RoleSettingMode;
    // What mode RoleWithFriend shows: own roles, or the friends' helpers.
    enum class ShowMode { OwnedRole = 0, RoleWithFirend = 1 };

    // ---- widgets (optional ones are skipped when missing) ----
    // The two toggles that switch mode RoleWithFriend between own roles and helpers.
#define GC_ROLE_SETTING_UI_CONTROL_FIELDS(F)                                                                           \
    F(eng::Ref<eng::GameObject>, SwitchFriendObject)                                                                   \
    F(eng::Ref<eng::ui::Toggle>, OwnedRoleToggle, FriendRoleToggle)                                                    \
    /* Helper uses today against the daily limit. */                                                                   \
    F(eng::Ref<eng::ui::Text>, UseFriendCount)                                                                         \
    F(eng::Ref<eng::ui::Button>, SortButton)                                                                           \
    /* The rows' list and its cell template (a RoleSettingItem). */                                                    \
    F(eng::Ref<eng::ui::RecyclingList>, RoleList)                                                                      \
    F(eng::Ref<eng::GameObject>, RoleItemTemplate)
    ENG_DECLARE_FIELDS(GC_ROLE_SETTING_UI_CONTROL_FIELDS)

    // ---- state ----
    // The team screen sets it: the selected mark is never shown, the remove and helper marks are.
    bool AlwaysHideSelect = false;
    bool IsSwitchFriend = false;
    SettingMode _SettingMode = SettingMode::OwnedRole;
    ShowMode _ShowMode = ShowMode::OwnedRole;
    // Roles that get the bonus mark in the current stage.
    std::vector<std::string> BonusRoleList;
    // The current row: the role of the slot being edited, or the last tapped row.
    RoleSelectItemInfo _NowRoleSelectItemInfo;
    // The team as the team screen writes it: slot i holds TeamNumber i.
    std::vector<std::shared_ptr<TeamMemberSelectItemInfo>> NowTeamMemberSelectItemInfo;
    // The rows shown, and those offered to the sorting panel.
    std::vector<std::shared_ptr<RoleSelectItemInfo>> RoleDataList;
    std::vector<std::shared_ptr<RoleSelectItemInfo>> CatchRoleDataList;
    // The record id of the helper's role now chosen.
    std::string NowSelectFriendID;
    // Called with the tapped row's role, then with the tapped cell.
    std::function<void(std::shared_ptr<RoleData>)> onChangeRoleCallBack;
    std::function<void(RoleSettingItem&)> OnChangeRoleUICallBack;
    // The account model the picker reads; none: the client's.
    AccountManager* Account = nullptr;

    RoleSettingUIControl();

    // Sets the mode, the stage's bonus roles (kept when no stage is given) and the chosen helper (kept when the id
    // is empty), then rebuilds.
    void SetMode(SettingMode inMode, const std::string& inNowSelectFriendID,
                 std::shared_ptr<SceneStaticData> inSceneStaticData) override;
    // The role of the current row (an empty role for none). Callers call it before SetMode.
    void SetSelectByRole(std::shared_ptr<RoleData> inRoleData) override;
    // ---- the team screen's picker (TeamRolePicker) ----
    void ServeTeam(std::function<void(RoleSettingItem&)> onPicked) override;
    // None for a slot outside the team.
    std::shared_ptr<TeamMemberSelectItemInfo> TeamMember(int slot) const override;
    // Nothing for a slot outside the team.
    void SetTeamMember(int slot, std::shared_ptr<TeamMemberSelectItemInfo> entry) override;
    void ShowFriendSwitch(bool show) override;
    // Rebuilds the rows of the mode, shows or hides the helper switch and asks for today's helper uses.
    void SetData();
    // Rebuilds the rows: in the given order when a sorted list is given (each role with the row data of the mode),
    // else from the mode's roles, sorted by the stored key.
    void ResetRoleDataList(SettingMode inMode, const std::vector<std::shared_ptr<RoleData>>& theSortRoleDataList = {});
    // Sorts the rows by the stored "RoleSortType" and "RoleQueueType".
    void SortRole();
    // The rows offered to the sorting panel: those of owned roles, or every row while helpers are listed.
    void SetCatchRoleDataList();
    // Fills a cell with row `index` and its marks.
    void DisplayItem(eng::GameObject& inObject, int index);
    void OnRoleItemClick(RoleSettingItem& inObject);
    // Recomputes the current row's role's attributes.
    void ResetAttribute();
    // The sort button: opens the sorting panel over CatchRoleDataList.
    void OnSortPanel();
    // What the sorting panel hands back: an empty result shows a message and the unsorted rows.
    void OnSortResult(const std::vector<std::shared_ptr<RoleData>>& inSorted);
    // The helper switch toggles; each acts only when switched on.
    void OnSwithOwnedRole(bool isOn);
    void OnSwithFriendRole(bool isOn);

protected:
    void OnAwake() override;

private:
    AccountManager* Model() const;
    // A row of an own role (a copy) with the row data of `inMode`.
    std::shared_ptr<RoleSelectItemInfo> RowOf(const RoleData& role, SettingMode inMode) const;
    void ShowRows();
    // The friend helper rows of rebuild `rebuild`: the use record's reply asks for the helper list, whose reply
    // fills the rows; both are dropped once a later rebuild began.
    void QueryFriendHelpers(int rebuild, const std::shared_ptr<FriendFightHelpData>& record);
    void ShowFriendHelpers(int rebuild, const std::shared_ptr<std::vector<GameFriendFightData>>& offered);
    // Bumped by each rebuild, so a helper list asked for by an earlier one is dropped.
    int rebuild_ = 0;
    bool bound_ = false;
};
ENG_RECORD_DECLARE(RoleSettingUIControl)
ENG_REGISTER_COMPONENT(RoleSettingUIControl)

} // namespace Game
