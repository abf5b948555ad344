/*
 * Runs a page that browses one role's skins in a centring carousel and lets the player wear the
 * centred one. SetData picks the role and the start cell, and the scroll rect then calls back into
 * DisplayItem to fill cells and OnChangeTarget when another cell is centred. OnChangeTarget passes
 * the skin to SetInfo, which stores it in _SkinID, and that field drives the model, the wear
 * request and the store link. The skin lists are cached per role in _SkinDataMap, which the
 * callbacks read by the current role id.
 */
#include "roles/ui/RoleFashionUIControl.h"

#include <algorithm>

#include "account/data/AccountData.h"
#include "character/data/CharacterStaticData.h"
#include "character/data/RoleData.h"
#include "content/LocalizationText.h"
#include "core/model/GameControl.h"
#include "core/ui/MessageBoxControl.h"
#include "roles/RoleManager.h"
#include "roles/data/FashionStaticData.h"
#include "roles/ui/RoleFashionItem.h"
#include "roles/ui/RoleScreenParts.h"
#include "shops/data/Screens.h"

namespace Game {

namespace {

using role_screen::Account;
using role_screen::Show;
using role_screen::ShowComponent;

// Position of the skin in the list, or -1 when it is absent; null rows are passed over.
int IndexOf(const std::vector<std::shared_ptr<FashionStaticData>>& list, const std::string& id) {
    const auto found = std::find_if(list.begin(), list.end(), [&id](const auto& row) { return row && row->ID == id; });
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

} // namespace

void RoleFashionUIControl::OnAwake() {
    Listen(UseButton, &RoleFashionUIControl::OnSetSkin);
    Listen(StoreButton, &RoleFashionUIControl::OnGoStore);
    Listen(LeftButton, &RoleFashionUIControl::OnLeft);
    Listen(RightButton, &RoleFashionUIControl::OnRight);
}

void RoleFashionUIControl::OnEnable() {
    // Reads the ownership and worn state of the last shown skin again each time the page is
    // enabled.
    SetInfo(_SkinID);
}

std::shared_ptr<RoleData> RoleFashionUIControl::_RoleData() const {
    const auto account = Account();
    // Null also means that the account does not own the role, which SetData uses to choose between
    // its two layouts.
    if (!account || _NowRoleID.empty()) return nullptr;
    const auto found = account->RoleMap.find(_NowRoleID);
    return found == account->RoleMap.end() ? nullptr : found->second;
}

const std::vector<std::shared_ptr<FashionStaticData>>& RoleFashionUIControl::SkinList(const std::string& inRoleID) {
    const auto found = _SkinDataMap.find(inRoleID);
    if (found != _SkinDataMap.end()) return found->second;
    const auto account = Account();
    const std::string version = account ? account->VersionControlInfo : std::string();
    // The list is built on the first request for a role and reused afterwards, so a later change
    // of the account's version string does not rebuild it.
    return _SkinDataMap[inRoleID] = FashionStaticData::GetStaticDataListByRole(inRoleID, version);
}

void RoleFashionUIControl::SetData(const std::string& nowRoleID) {
    _NowRoleID = nowRoleID;
    const auto& list = SkinList(nowRoleID);
    const auto role = _RoleData();
    // The extra one is the default skin, which SkinIDs need not contain: two bought skins out of
    // four listed show as "3/4". A role that is not owned counts 0.
    const std::size_t owned = role ? role->SkinIDs.size() + 1 : 0;
    if (SkinCount) SkinCount->text = std::to_string(owned) + "/" + std::to_string(list.size());
    int start = 0;
    if (role) {
        Show(RoleChangeObject, true);
        SetInfo(role->SkinID);
        // An empty SkinID means the role wears its default skin, so the start cell is found by the
        // default flag instead of by id.
        if (role->SkinID.empty()) {
            const auto found =
                std::find_if(list.begin(), list.end(), [](const auto& row) { return row && row->IsDefaultID(); });
            if (found != list.end()) start = static_cast<int>(found - list.begin());
        } else {
            // A worn skin that is not listed opens on the first cell.
            start = std::max(0, IndexOf(list, role->SkinID));
        }
    } else {
        Show(RoleChangeObject, false);
        // A role that is not owned has no worn skin, so the page opens on the first listed one,
        // matching a start index of 0.
        if (!list.empty()) SetInfo(list.front()->ID);
    }
    if (!CenterScrollRect) return;
    // The callbacks hold a reference that is resolved on each call, so one arriving after the page
    // is gone does nothing. They and the count are set before RefillCells, which needs them to
    // show the cells.
    eng::Ref<RoleFashionUIControl> self = Self();
    CenterScrollRect->ItemDisplayAction = [self](eng::ui::RectTransform& cell, int index) {
        if (RoleFashionUIControl* page = self.Get()) page->DisplayItem(cell, index);
    };
    CenterScrollRect->ChangeTargetAction = [self](eng::ui::RectTransform& cell, int index) {
        if (RoleFashionUIControl* page = self.Get()) page->OnChangeTarget(cell, index);
    };
    CenterScrollRect->totalCount = static_cast<int>(list.size());
    // The start cell is announced even when the previous role was centred on the same index, so that the
    // description, the buttons and the model always follow the role now shown.
    CenterScrollRect->_NowTargetIndex = -1;
    CenterScrollRect->RefillCells(start);
}

void RoleFashionUIControl::SetInfo(const std::string& inFashionID) {
    const auto row = FashionStaticData::GetStaticData(inFashionID);
    // An id without a row leaves _SkinID and the widgets on the previous skin.
    if (!row) return;
    _SkinID = inFashionID;
    if (Info) Info->text = LocalizationText::Get(row->Info);
    // Both start hidden, so a skin or role that is not owned shows neither. An owned skin then
    // shows exactly one of them, depending on whether it is worn.
    ShowComponent(UseButton, false);
    Show(UsedButton, false);
    const auto account = Account();
    const auto role = _RoleData();
    if (role && RoleFashionItem::IsOwned(account.get(), *row)) {
        // With an empty SkinID only the default row counts as worn; otherwise only the row whose
        // id equals SkinID does.
        const bool worn = role->SkinID.empty() ? row->IsDefaultID() : row->ID == role->SkinID;
        ShowComponent(UseButton, !worn);
        Show(UsedButton, worn);
    }
    if (!CenterScrollRect) return;
    for (const auto& cell : CenterScrollRect->ObjectList) {
        const RoleFashionItem* item = cell ? cell->gameObject().GetComponent<RoleFashionItem>() : nullptr;
        if (!item) continue;
        // Every existing cell is updated, so the previously centred one is dimmed in the same pass
        // that highlights the new one.
        const bool centred = item->FashionID() == _SkinID;
        Show(item->SelectObject, centred);
        Show(item->DisableObject, !centred);
    }
}

void RoleFashionUIControl::DisplayItem(eng::ui::RectTransform& inTransform, int inIndex) {
    if (_NowRoleID.empty()) return;
    RoleFashionItem* item = inTransform.gameObject().GetComponent<RoleFashionItem>();
    const auto found = _SkinDataMap.find(_NowRoleID);
    // Rejects an index outside the cached list, and a null row, before the id is read.
    if (!item || found == _SkinDataMap.end() || inIndex < 0 ||
        static_cast<std::size_t>(inIndex) >= found->second.size() || !found->second[inIndex])
        return;
    eng::Ref<RoleFashionUIControl> self = Self();
    item->onClick = [self](const std::string& id) {
        if (RoleFashionUIControl* page = self.Get()) page->OnSelectSkin(id);
    };
    item->SetData(found->second[inIndex]->ID);
}

void RoleFashionUIControl::OnSelectSkin(const std::string& inSkinID) {
    const int index = IndexOf(SkinList(_NowRoleID), inSkinID);
    // A tap only asks the carousel to centre the cell. The description, buttons and model change
    // in OnChangeTarget, so taps and drags share one path.
    if (index >= 0 && CenterScrollRect) CenterScrollRect->ProcessCenter(index, true);
}

void RoleFashionUIControl::OnChangeTarget(eng::ui::RectTransform& inTransform, int) {
    const auto found = _SkinDataMap.find(_NowRoleID);
    if (found == _SkinDataMap.end() || found->second.empty()) {
        ShowComponent(UseButton, false);
        return;
    }
    const RoleFashionItem* item = inTransform.gameObject().GetComponent<RoleFashionItem>();
    if (!inTransform.gameObject().activeSelf() || !item) return;
    // SetInfo has to come first, because it stores the _SkinID that the next call shows on the
    // model.
    SetInfo(item->FashionID());
    Set3D(_NowRoleID, _SkinID);
}

void RoleFashionUIControl::Set3D(const std::string& theRoleID, const std::string&) {
    if (LobbyCharacterControl* viewer = role_screen::Viewer())
        viewer->ChangeCharacter(CharacterStaticData::GetStaticData(theRoleID), LobbyCameraMode::Equip, _SkinID);
}

void RoleFashionUIControl::OnSetSkin() {
    GameControl* control = GameControl::Existing();
    RoleManager* roles = control ? control->RoleManager() : nullptr;
    if (!roles) return;
    // The answer may come after the page is gone, hence the check on the reference. A refusal
    // leaves the buttons as they were.
    roles->ChangeSkin(_NowRoleID, _SkinID, [self = Self()](bool ok) {
        RoleFashionUIControl* page = self.Get();
        if (!page || !ok) return;
        ShowComponent(page->UseButton, false);
        Show(page->UsedButton, true);
    });
}

void RoleFashionUIControl::OnGoStore() {
    if (_SkinID.empty()) return;
    const auto row = FashionStaticData::GetStaticData(_SkinID);
    if (!row) return;
    // Source decides what the button does: 0 shows a message, 1 and 2 each open a store screen,
    // and other values do nothing.
    switch (row->Source) {
    case 0:
        MessageBoxControl::ShowMessage(LocalizationText::Get("UI_MsgBox_Msg"),
                                       LocalizationText::Get("UI_Fashion_NoSource"));
        break;
    case 1:
        OpenScreen(DynamicStoreScreen);
        break;
    case 2:
        OpenScreen(GiftStoreScreen);
        break;
    default:
        break;
    }
}

void RoleFashionUIControl::OnChangeRole(bool isRight) {
    GameControl* control = GameControl::Existing();
    const RoleManager* roles = control ? control->RoleManager() : nullptr;
    if (!roles) return;
    // The order is taken afresh on each switch, so the neighbour is looked up among the current
    // roles.
    _SortRoleDataList = roles->SortRoleList(false);
    const auto next = RoleManager::NeighbourRole(_SortRoleDataList, _NowRoleID, isRight ? 1 : -1);
    if (!next) return;
    // The page moves to the new role before the listener is told, so the listener finds it already
    // up to date.
    SetData(next->StaticID);
    if (onChangeRole) onChangeRole(next);
}

ENG_RECORD_DEFINE(RoleFashionUIControl, ENG_LISTED_FIELDS(GC_ROLE_FASHION_UI_CONTROL_FIELDS))

} // namespace Game
