/*
 * Keeps a list of role rows, draws it through a recycling list and reports taps through two
 * callbacks. SetMode stores what to list and calls SetData, which binds the cell callback once and
 * starts a rebuild. A rebuild replaces RoleDataList, either at once from the account's roles or
 * after two chained replies for helpers, and ShowRows then makes the list draw its cells through
 * DisplayItem. The rebuild counter ties late replies to the rebuild that asked for them. The marks
 * on a cell are worked out at draw time from the current row, the team slots and the bonus roles,
 * so those must be set before a rebuild.
 */
#include "roles/ui/RoleSettingUIControl.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "account/model/AccountManager.h"
#include "challenges/ExpeditionManager.h"
#include "challenges/FriendFightHelpManager.h"
#include "challenges/data/FriendFightHelpData.h"
#include "character/data/RoleData.h"
#include "content/LocalizationText.h"
#include "content/PublicVariableStaticData.h"
#include "core/EngineHelper.h"
#include "core/VersionControlManager.h"
#include "core/ui/MessageBoxControl.h"
#include "engine/core/GameObject.h"
#include "progression/data/SceneStaticData.h"
#include "roles/RoleManager.h"
#include "roles/ui/RoleSortingPanel.h"
#include "roles/ui/widgets/RoleSettingItem.h"

namespace Game {

namespace {

// The two modes whose rows carry a health rate; RowOf locks such a row once that rate reaches
// zero.
bool IsHPMode(RoleSettingUIControl::SettingMode mode) {
    return mode == RoleSettingUIControl::SettingMode::RoleWithHP_Expedition ||
           mode == RoleSettingUIControl::SettingMode::RoleWithHP_Abyss;
}

// An absent list adds nothing and empty ids are dropped. Duplicates may stay, since DisplayItem
// only asks whether a role is in the list.
void Append(std::vector<std::string>& list, const std::optional<std::vector<std::string>>& ids) {
    if (!ids) return;
    for (const auto& id : *ids)
        if (!id.empty()) list.push_back(id);
}

} // namespace

// Creates one entry for each slot, numbered 0 to 5, so TeamMember returns a usable entry before
// any team has been written.
RoleSettingUIControl::RoleSettingUIControl() {
    for (int i = 0; i < TeamSize; ++i) {
        auto entry = std::make_shared<TeamMemberSelectItemInfo>();
        entry->TeamNumber = i;
        NowTeamMemberSelectItemInfo.push_back(std::move(entry));
    }
}

// Turning AlwaysHideSelect on also changes what DisplayItem draws: the current row's record then
// gets the remove mark instead of the selected mark.
void RoleSettingUIControl::ServeTeam(std::function<void(RoleSettingItem&)> onPicked) {
    OnChangeRoleUICallBack = std::move(onPicked);
    AlwaysHideSelect = true;
}

std::shared_ptr<TeamMemberSelectItemInfo> RoleSettingUIControl::TeamMember(int slot) const {
    if (slot < 0 || static_cast<std::size_t>(slot) >= NowTeamMemberSelectItemInfo.size()) return nullptr;
    return NowTeamMemberSelectItemInfo[static_cast<std::size_t>(slot)];
}

void RoleSettingUIControl::SetTeamMember(int slot, std::shared_ptr<TeamMemberSelectItemInfo> entry) {
    if (slot < 0 || static_cast<std::size_t>(slot) >= NowTeamMemberSelectItemInfo.size()) return;
    // A null entry is accepted and stored; DisplayItem skips such slots when it looks for team
    // marks.
    NowTeamMemberSelectItemInfo[static_cast<std::size_t>(slot)] = std::move(entry);
}

// The effect lasts until the next SetData, which sets the switch's visibility again from the mode.
void RoleSettingUIControl::ShowFriendSwitch(bool show) {
    if (SwitchFriendObject) SwitchFriendObject->SetActive(show);
}

void RoleSettingUIControl::OnAwake() {
    Listen(OwnedRoleToggle, &RoleSettingUIControl::OnSwithOwnedRole);
    Listen(FriendRoleToggle, &RoleSettingUIControl::OnSwithFriendRole);
    Listen(SortButton, &RoleSettingUIControl::OnSortPanel);
}

// An account set on the picker wins over the shared model. The result can be null, so callers
// check it before use.
AccountManager* RoleSettingUIControl::Model() const {
    return Account ? Account : AccountModel();
}

void RoleSettingUIControl::SetMode(SettingMode inMode, const std::string& inNowSelectFriendID,
                                   std::shared_ptr<SceneStaticData> inSceneStaticData) {
    _SettingMode = inMode;
    if (inSceneStaticData) {
        // A given stage replaces the old bonus roles even when all its own lists are empty, so
        // marks of an earlier stage do not linger.
        BonusRoleList.clear();
        Append(BonusRoleList, inSceneStaticData->ActivityBouns200List());
        Append(BonusRoleList, inSceneStaticData->ActivityBouns100List());
        // These two lists hold tags rather than role ids, so each tag is turned into a role id
        // first; a tag that yields no role adds nothing.
        for (const auto& tags : {inSceneStaticData->ActivityATK1TagList(), inSceneStaticData->ActivityATK2TagList()})
            if (tags)
                for (const auto& tag : *tags)
                    if (!tag.empty())
                        if (auto roleId = EngineHelper::TagToRoleID(tag, 100)) BonusRoleList.push_back(*roleId);
    }
    if (!inNowSelectFriendID.empty()) NowSelectFriendID = inNowSelectFriendID;
    // Comes last because the rebuild reads the mode, and the cells it draws read the bonus roles
    // and the chosen helper.
    SetData();
}

void RoleSettingUIControl::SetSelectByRole(std::shared_ptr<RoleData> inRoleData) {
    // Starts from a fresh row so nothing of the previous choice survives. With a null role the row
    // stays blank, and DisplayItem then matches no row against it.
    _NowRoleSelectItemInfo = RoleSelectItemInfo();
    if (inRoleData) _NowRoleSelectItemInfo.GameFriendFightData->SetRole(*inRoleData);
}

void RoleSettingUIControl::SetData() {
    // The cell callback is bound a single time, before the first rows are shown. If the list
    // widget is missing the flag stays false, and a later call tries again.
    if (!bound_ && RoleList) {
        ListCells(RoleList.Get(), RoleItemTemplate.Get(), &RoleSettingUIControl::DisplayItem);
        bound_ = true;
    }
    // In the friend mode the last toggle choice decides what is listed, so calling SetData again
    // keeps the user on the same side of the switch.
    if (_SettingMode == SettingMode::RoleWithFriend)
        ResetRoleDataList(_ShowMode == ShowMode::RoleWithFirend ? SettingMode::RoleWithFriend : SettingMode::OwnedRole);
    else
        ResetRoleDataList(_SettingMode);
    // Hidden first, so the early return below leaves the switch hidden when the helper feature is
    // not active or there is no model.
    if (SwitchFriendObject) SwitchFriendObject->SetActive(false);
    AccountManager* manager = Model();
    if (!manager || !manager->VersionControlManager ||
        !manager->VersionControlManager->IsVersionActive(VersionControlManager::FriendHelp))
        return;
    if (SwitchFriendObject) SwitchFriendObject->SetActive(_SettingMode == SettingMode::RoleWithFriend);
    if (!manager->FriendFightHelpManager) return;
    // The reply may arrive after the picker is destroyed, so the callback holds a handle from
    // Self() and checks it instead of capturing this.
    manager->FriendFightHelpManager->QueryFriendHelpData([self = Self()](std::shared_ptr<FriendFightHelpData> record) {
        RoleSettingUIControl* picker = self.Get();
        if (!picker || !picker->UseFriendCount) return;
        // A missing record counts as no uses. With two used ids and a limit of 3 the text reads
        // "2/3".
        const std::size_t used = record ? record->UsedAIDs.size() : 0;
        picker->UseFriendCount->text =
            std::to_string(used) + "/" + std::to_string(PublicVariableStaticData::FriendHelpCount());
    });
}

std::shared_ptr<RoleSelectItemInfo> RoleSettingUIControl::RowOf(const RoleData& role, SettingMode inMode) const {
    auto row = std::make_shared<RoleSelectItemInfo>();
    row->SetRole(role);
    AccountManager* manager = Model();
    const AccountData* account = manager ? manager->AccountData.get() : nullptr;
    // Ownership is judged by the static id in the account's RoleMap; with no account, or with an
    // empty id, the role counts as not owned.
    const bool owned = account && !role.StaticID.empty() && account->RoleMap.contains(role.StaticID);
    if (inMode == SettingMode::OwnedRole || inMode == SettingMode::AllRole)
        row->IsLeader = account && account->Info && account->Info->Leader == role.StaticID;
    if (inMode == SettingMode::AllRole) row->IsLock = !owned;
    if (IsHPMode(inMode)) {
        const int sceneType =
            static_cast<int>(inMode == SettingMode::RoleWithHP_Expedition ? SceneStaticData::eType::Expedition
                                                                          : SceneStaticData::eType::Abyss);
        const ExpeditionManager* expedition = manager ? manager->ExpeditionManager.get() : nullptr;
        // Without an expedition manager the rate is 0, so the row ends up locked.
        row->HPRate = expedition ? expedition->GetRoleHPRateByScene(sceneType, role.StaticID) : 0.0f;
        // A role at 0.35 stays open, one at 0 is locked.
        row->IsLock = row->HPRate <= 0;
    }
    return row;
}

void RoleSettingUIControl::ResetRoleDataList(SettingMode inMode,
                                             const std::vector<std::shared_ptr<RoleData>>& theSortRoleDataList) {
    // Counted before anything else, also for a sorted rebuild. If rebuild 4 asked for helpers and
    // the user then switches to own roles, that is rebuild 5, and the reply carrying 4 is ignored.
    const int rebuild = ++rebuild_;
    AccountManager* manager = Model();
    if (!theSortRoleDataList.empty()) {
        // The sorting panel's order; helpers keep their rows as they stood.
        const auto before = RoleDataList;
        // The old rows were copied first because helper rows are looked up in them while the new
        // list is filled.
        RoleDataList.clear();
        for (const auto& role : theSortRoleDataList) {
            if (!role) continue;
            if (inMode == SettingMode::RoleWithFriend) {
                // Both the record id and the static id must match. The existing row is reused
                // because RowOf builds a row from the role alone and would lose the rest of the
                // helper's data.
                const auto same = std::find_if(before.begin(), before.end(), [&](const auto& row) {
                    const auto held = row ? row->Role() : nullptr;
                    return held && held->_id == role->_id && held->StaticID == role->StaticID;
                });
                if (same != before.end()) {
                    RoleDataList.push_back(*same);
                    continue;
                }
            }
            RoleDataList.push_back(RowOf(*role, inMode));
        }
        // SortRole is not run here, as it would undo the order just given. CatchRoleDataList is
        // left as it was, so the sorting panel is offered the same set next time.
        ShowRows();
        return;
    }
    switch (inMode) {
    case SettingMode::OwnedRole:
    case SettingMode::AllRole:
    case SettingMode::RoleWithHP_Expedition:
    case SettingMode::RoleWithHP_Abyss: {
        RoleDataList.clear();
        if (manager && manager->RoleManager)
            for (const auto& role : manager->RoleManager->SortRoleList(inMode == SettingMode::AllRole))
                if (role) RoleDataList.push_back(RowOf(*role, inMode));
        // Sorting comes before the sorting panel's list is taken, so both lists share one order,
        // and the cells are drawn last from the finished rows.
        SortRole();
        SetCatchRoleDataList();
        ShowRows();
        break;
    }
    case SettingMode::RoleWithFriend: {
        // The list is emptied on screen at once, so own roles are not shown as helpers while the
        // replies are awaited.
        RoleDataList.clear();
        ShowRows();
        if (!manager || !manager->FriendFightHelpManager) break;
        // The use record, then the helper list: nothing more is asked once the picker is gone.
        manager->FriendFightHelpManager->QueryFriendHelpData(Bind(&RoleSettingUIControl::QueryFriendHelpers, rebuild));
        break;
    }
    // An unlisted mode leaves the current rows alone, though the counter has already moved and
    // pending helper replies are dropped.
    default:
        break;
    }
}

// The record's contents are not read here; its arrival is the signal to ask for the helper list,
// with the same rebuild number passed on.
void RoleSettingUIControl::QueryFriendHelpers(int rebuild, const std::shared_ptr<FriendFightHelpData>&) {
    // A later rebuild took over: its own requests answer.
    if (rebuild_ != rebuild) return;
    AccountManager* manager = Model();
    if (!manager || !manager->FriendFightHelpManager) return;
    manager->FriendFightHelpManager->QueryFriendHelper(Bind(&RoleSettingUIControl::ShowFriendHelpers, rebuild));
}

void RoleSettingUIControl::ShowFriendHelpers(int rebuild,
                                             const std::shared_ptr<std::vector<GameFriendFightData>>& offered) {
    // Checked again because another rebuild may have begun between the two replies.
    if (rebuild_ != rebuild) return;
    RoleDataList.clear();
    // A null offer gives an empty list, and a candidate without a role gets no row.
    if (offered)
        for (const auto& candidate : *offered) {
            auto row = std::make_shared<RoleSelectItemInfo>();
            row->GameFriendFightData = RoleSelectItemInfo::CopyOf(candidate);
            if (row->Role()) RoleDataList.push_back(std::move(row));
        }
    SortRole();
    SetCatchRoleDataList();
    ShowRows();
}

void RoleSettingUIControl::SortRole() {
    std::vector<std::shared_ptr<RoleData>> roles;
    roles.reserve(RoleDataList.size());
    // A row without a role still adds a null, so that position i in this vector stays row i in
    // RoleDataList.
    for (const auto& row : RoleDataList)
        roles.push_back(row ? row->Role() : nullptr);
    AccountManager* manager = Model();
    // The result holds positions, not roles. For rows A, B, C an order of 2, 0, 1 gives C, A, B,
    // and each row keeps its own marks and helper data while it moves.
    const auto order =
        RoleSortingPanel::SortedOrder(roles, RoleSortingPanel::StoredSortType(), RoleSortingPanel::StoredOrderFactor(),
                                      manager ? manager->AccountData.get() : nullptr);
    std::vector<std::shared_ptr<RoleSelectItemInfo>> sorted;
    sorted.reserve(order.size());
    for (const std::size_t index : order)
        sorted.push_back(RoleDataList[index]);
    RoleDataList = std::move(sorted);
}

void RoleSettingUIControl::SetCatchRoleDataList() {
    CatchRoleDataList.clear();
    AccountManager* manager = Model();
    const AccountData* account = manager ? manager->AccountData.get() : nullptr;
    // Read from the picker's own state, not from the mode passed to the rebuild, so _SettingMode
    // and _ShowMode must be set before the rebuild starts.
    const bool helpers = _SettingMode == SettingMode::RoleWithFriend && _ShowMode == ShowMode::RoleWithFirend;
    for (const auto& row : RoleDataList) {
        const auto role = row ? row->Role() : nullptr;
        if (!role) continue;
        // Helpers need not be in the account's RoleMap, so they skip the ownership test. In the
        // mode that lists every role, this test keeps unowned ones from the sorting panel.
        if (helpers || (account && account->RoleMap.contains(role->StaticID))) CatchRoleDataList.push_back(row);
    }
}

void RoleSettingUIControl::ShowRows() {
    if (!RoleList) return;
    // The count is set before the refill so that the cells are requested for the new number of
    // rows; the refill starts at the first row.
    RoleList->SetTotalCount(static_cast<int>(RoleDataList.size()));
    RoleList->RefillCells(0);
}

void RoleSettingUIControl::DisplayItem(eng::GameObject& inObject, int index) {
    auto* item = inObject.GetComponent<RoleSettingItem>();
    // The index is checked against the current rows, since the list may have changed length since
    // the cell was requested.
    if (!item || index < 0 || index >= static_cast<int>(RoleDataList.size())) return;
    auto& row = *RoleDataList[static_cast<std::size_t>(index)];
    const auto role = row.Role();
    const auto current = _NowRoleSelectItemInfo.Role();
    // Empty ids never match, otherwise two roles with blank ids would both look selected.
    const bool sameStatic = current && role && !current->StaticID.empty() && current->StaticID == role->StaticID;
    const bool sameRecord = current && role && !current->_id.empty() && current->_id == role->_id;
    // The full role list is matched by static id, the other modes by record id, so a helper's copy
    // of a role the player also owns is not taken for the player's own.
    row.IsSelect = !AlwaysHideSelect && (_SettingMode == SettingMode::AllRole ? sameStatic : sameRecord);
    const bool helperRow = row.GameFriendFightData && row.GameFriendFightData->isFriend;
    row.IsRemove = AlwaysHideSelect && sameRecord && !helperRow;
    row.IsFriend =
        AlwaysHideSelect && !NowSelectFriendID.empty() && role && role->_id == NowSelectFriendID && IsSwitchFriend;
    // Row objects outlive a single draw, so the team mark is cleared first; otherwise a role taken
    // out of the team would keep its old number.
    row.IsTeamSelect = false;
    row.TeamSelectNumber = 0;
    // Helper rows get no team number, because the slots are matched by static id and a friend's
    // role can share it with an own role.
    if (_ShowMode != ShowMode::RoleWithFirend && role)
        for (const auto& slot : NowTeamMemberSelectItemInfo)
            if (slot && !slot->RoleID.empty() && slot->RoleID == role->StaticID) {
                row.IsTeamSelect = true;
                // Slots count from 0 and the cell shows them from 1, so slot 2 appears as 3. The
                // first matching slot wins.
                row.TeamSelectNumber = slot->TeamNumber + 1;
                break;
            }
    item->Account = Account;
    item->SetData(row, _SettingMode);
    item->SetBonusTip(role && !BonusRoleList.empty() &&
                      std::find(BonusRoleList.begin(), BonusRoleList.end(), role->StaticID) != BonusRoleList.end());
    // Set again on each draw, as the list reuses cells for different rows.
    item->onClick = Bind(&RoleSettingUIControl::OnRoleItemClick);
    inObject.SetName("Role_" + (role ? role->StaticID : std::string{}));
}

void RoleSettingUIControl::OnRoleItemClick(RoleSettingItem& inObject) {
    _NowRoleSelectItemInfo = inObject.Info;
    // The previous mark is cleared directly on the cells, so a tap moves the selection without
    // rebuilding or scrolling the list.
    if (RoleList)
        for (auto* cell : RoleList->gameObject().GetComponentsInChildren<RoleSettingItem>(true))
            if (cell->Select) cell->Select->SetActive(false);
    if (inObject.Select) inObject.Select->SetActive(true);
    // Marks the tapped entry as a helper before the callbacks run, so the receiver of the cell can
    // tell it from an own role.
    if (_SettingMode == SettingMode::RoleWithFriend && IsSwitchFriend && inObject.Info.GameFriendFightData)
        inObject.Info.GameFriendFightData->isFriend = true;
    const auto role = inObject.Info.Role();
    // The callback taking the role runs before the one taking the cell; either may be unset. The
    // role can be null if the row has none.
    if (onChangeRoleCallBack) onChangeRoleCallBack(role);
    if (OnChangeRoleUICallBack) OnChangeRoleUICallBack(inObject);
}

void RoleSettingUIControl::ResetAttribute() {
    AccountManager* manager = Model();
    const auto role = _NowRoleSelectItemInfo.Role();
    // Does nothing when there is no current role or no account data to compute from.
    if (role && manager && manager->AccountData) role->ResetAttribute(*manager->AccountData);
}

void RoleSettingUIControl::OnSortPanel() {
    // The panel works on roles, not rows, so rows without a role are left out; OnSortResult later
    // turns its answer back into rows.
    std::vector<std::shared_ptr<RoleData>> roles;
    for (const auto& row : CatchRoleDataList)
        if (auto role = row ? row->Role() : nullptr) roles.push_back(std::move(role));
    RoleSortingPanel::ShowPanel(std::move(roles), Bind(&RoleSettingUIControl::OnSortResult));
}

void RoleSettingUIControl::OnSortResult(const std::vector<std::shared_ptr<RoleData>>& inSorted) {
    // While the friend mode shows own roles, the rows must be rebuilt as owned roles. Passing the
    // friend mode on would look for them among helper rows, or ask for helpers if the result is
    // empty.
    const SettingMode mode = _SettingMode == SettingMode::RoleWithFriend && _ShowMode == ShowMode::OwnedRole
                                 ? SettingMode::OwnedRole
                                 : _SettingMode;
    // Handled here because ResetRoleDataList takes an empty list to mean that no order was given
    // and would rebuild without telling the user.
    if (inSorted.empty()) {
        MessageBoxControl::ShowMessage(LocalizationText::Get("UI_MsgBox_Msg"),
                                       LocalizationText::Get("UI_Role_SortRoleFail"));
        ResetRoleDataList(mode);
        return;
    }
    ResetRoleDataList(mode, inSorted);
}

void RoleSettingUIControl::OnSwithOwnedRole(bool isOn) {
    // Switching sides can also report the toggle that went off; ignoring that keeps one switch
    // from causing two rebuilds.
    if (!isOn) return;
    IsSwitchFriend = false;
    // Set before the rebuild, because the sorting panel's list and the team marks both depend on
    // it.
    _ShowMode = ShowMode::OwnedRole;
    ResetRoleDataList(SettingMode::OwnedRole);
}

void RoleSettingUIControl::OnSwithFriendRole(bool isOn) {
    if (!isOn) return;
    IsSwitchFriend = true;
    AccountManager* manager = Model();
    const FriendFightHelpManager* help = manager ? manager->FriendFightHelpManager.get() : nullptr;
    // With a limit of 3, three used ids already refuse the switch. If no use record is held yet,
    // the check is passed over and the helpers are requested.
    if (help && help->FriendFightHelpData &&
        static_cast<int>(help->FriendFightHelpData->UsedAIDs.size()) >= PublicVariableStaticData::FriendHelpCount()) {
        MessageBoxControl::ShowMessage(LocalizationText::Get("UI_MsgBox_Msg"),
                                       LocalizationText::Get("UI_Friend_FightUseLimit"));
        // Puts the state back to own roles, so taps are not marked as helper choices after the
        // refusal.
        IsSwitchFriend = false;
        _ShowMode = ShowMode::OwnedRole;
        ResetRoleDataList(SettingMode::OwnedRole);
        return;
    }
    _ShowMode = ShowMode::RoleWithFirend;
    ResetRoleDataList(SettingMode::RoleWithFriend);
}

ENG_RECORD_DEFINE(RoleSettingUIControl, ENG_FIELD(AlwaysHideSelect),
                  ENG_LISTED_FIELDS(GC_ROLE_SETTING_UI_CONTROL_FIELDS))

} // namespace Game
