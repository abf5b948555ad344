/*
 * Builds the role picker's entries for the current mode and shows them in a recycling list.
 * SetMode stores the choice and calls ResetRoleDataList, which lists the account's own roles at
 * once and, in the friend mode, appends helpers when the query answers. ShowRows then makes the
 * list call DisplayItem for its cells, and a tapped cell leads back to OnClickItem. The entries
 * hold copies of the roles, so the account's records are not what the cells show.
 */
#include "roles/RoleSettingUIControl.h"

#include "account/AccountData.h"
#include "account/AccountInfo.h"
#include "account/AccountManager.h"
#include "challenges/ExpeditionManager.h"
#include "challenges/FriendFightHelpManager.h"
#include "character/RoleData.h"
#include "core/GameControl.h"
#include "engine/core/GameObject.h"
#include "progression/SceneStaticData.h"
#include "roles/RoleSettingItem.h"

namespace Game {

namespace {

// An entry offering a copy of one of the player's roles.
std::shared_ptr<RoleSelectItemInfo> OwnRow(const RoleData& role) {
    auto row = std::make_shared<RoleSelectItemInfo>();
    row->GameFriendFightData = std::make_shared<Game::GameFriendFightData>();
    auto& record = *row->GameFriendFightData;
    record.Role = std::make_shared<RoleData>(role);
    record.FightAccountData = std::make_shared<AccountData>();
    record.FightAccountData->Info = std::make_shared<AccountInfo>();
    // The map shares the record's role object, so both views of the row agree; a role without a
    // static id stays out of the map.
    if (!role.StaticID.empty()) record.FightAccountData->RoleMap[role.StaticID] = record.Role;
    return row;
}

// An entry offering a copy of a helper candidate.
std::shared_ptr<RoleSelectItemInfo> HelperRow(const GameFriendFightData& offered) {
    auto row = std::make_shared<RoleSelectItemInfo>();
    // This copies the record's pointers, so the account is still shared with the offer; only the
    // role is cloned below.
    row->GameFriendFightData = std::make_shared<Game::GameFriendFightData>(offered);
    auto& record = *row->GameFriendFightData;
    record.isFriend = true;
    if (offered.Role) record.Role = std::make_shared<RoleData>(*offered.Role);
    return row;
}

} // namespace

RoleSettingUIControl::RoleSettingUIControl() {
    for (int i = 0; i < TeamSize; ++i) {
        auto entry = std::make_shared<TeamMemberSelectItemInfo>();
        // Team numbers run from 0 to TeamSize - 1 and match the entry's position in the vector.
        entry->TeamNumber = i;
        NowTeamMemberSelectItemInfo.push_back(std::move(entry));
    }
}

void RoleSettingUIControl::OnAwake() {
    ListCells(RoleList.Get(), RoleItemTemplate.Get(), &RoleSettingUIControl::DisplayItem);
}

void RoleSettingUIControl::SetMode(SettingMode inMode, const std::string& inFriendID,
                                   std::shared_ptr<SceneStaticData> inScene) {
    Mode = inMode;
    // An empty id or a null scene means "unchanged": the value from an earlier call stays in
    // force.
    if (!inFriendID.empty()) FriendID = inFriendID;
    if (inScene) Scene = std::move(inScene);
    ResetRoleDataList();
}

void RoleSettingUIControl::ResetAttribute() {
    const AccountManager* account = GameControl::HeldAccountManager();
    if (SelectRole && account && account->AccountData) SelectRole->ResetAttribute(*account->AccountData);
}

void RoleSettingUIControl::ResetRoleDataList() {
    // The number of this rebuild is kept by the helper query below, to recognise an answer that
    // comes too late.
    const int rebuild = ++rebuild_;
    RoleDataList.clear();
    AccountManager* manager = GameControl::HeldAccountManager();
    const AccountData* account = manager ? manager->AccountData.get() : nullptr;
    if (Mode != SettingMode::None && account) {
        const bool hpMode = Mode == SettingMode::RoleWithHP_Expedition || Mode == SettingMode::RoleWithHP_Abyss;
        const int sceneType =
            static_cast<int>(Mode == SettingMode::RoleWithHP_Expedition ? SceneStaticData::eType::Expedition
                                                                        : SceneStaticData::eType::Abyss);
        for (const auto& [id, role] : account->RoleMap) {
            if (!role) continue;
            auto row = OwnRow(*role);
            if (hpMode) {
                const ExpeditionManager* expedition = manager->ExpeditionManager.get();
                // A missing expedition manager counts as no health, which locks the role. A rate
                // of 0.35 leaves it usable, while 0 locks it.
                row->HPRate = expedition ? expedition->GetRoleHPRateByScene(sceneType, role->StaticID) : 0;
                row->IsLock = row->HPRate <= 0;
            }
            RoleDataList.push_back(std::move(row));
        }
    }
    // Runs even when nothing was added, so that cells of the previous mode disappear, and before
    // the query, so that own roles need not wait for the helpers.
    ShowRows();
    if (Mode != SettingMode::RoleWithFriend || !manager || !manager->FriendFightHelpManager) return;
    manager->FriendFightHelpManager->QueryFriendHelper(
        [self = Self(), rebuild](std::shared_ptr<std::vector<GameFriendFightData>> offered) {
            RoleSettingUIControl* picker = self.Get();
            // The picker may be gone or rebuilt by now: an answer asked for by rebuild 1 is
            // dropped once rebuild_ is 2, otherwise helpers would join the wrong mode or appear
            // twice.
            if (!picker || picker->rebuild_ != rebuild || !offered) return;
            for (const auto& candidate : *offered)
                picker->RoleDataList.push_back(HelperRow(candidate));
            picker->ShowRows();
        });
}

void RoleSettingUIControl::ShowRows() {
    if (!RoleList) return;
    // The count is set before the refill, which starts again from the first entry.
    RoleList->SetTotalCount(static_cast<int>(RoleDataList.size()));
    RoleList->RefillCells(0);
}

void RoleSettingUIControl::DisplayItem(eng::GameObject& cell, int index) {
    auto* item = cell.GetComponent<RoleSettingItem>();
    if (!item || index < 0 || index >= static_cast<int>(RoleDataList.size())) return;
    item->SetData(*RoleDataList[static_cast<std::size_t>(index)]);
    // Set at each fill because cells are reused. The handle is checked at tap time, so a cell that
    // outlives the picker does nothing.
    item->onClick = [self = Self()](RoleSettingItem& tapped) {
        if (RoleSettingUIControl* picker = self.Get()) picker->OnClickItem(tapped);
    };
}

} // namespace Game
