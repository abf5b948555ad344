/*
 * Runs the head-picture picker over two lists of rows, one with everything whose switch is on and
 * one narrowed to what the account owns. SetData and MakeEquipSetData choose the mode through
 * ChangeIcon and give ShowList the matching count and cell filler. Fill then puts a row into each
 * cell and binds its tap to OnHeadPicItemClick, which records the picture and the role or pet
 * behind it. OnOk reads that selection to send an account request or to open the forging screen.
 */
#include "social/ui/HeadPicPanel.h"

#include <algorithm>

#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "account/model/AccountManager.h"
#include "core/VersionControlManager.h"
#include "items/ItemManager.h"
#include "items/data/ItemStaticData.h"
#include "runes/data/Screens.h"
#include "social/data/HeadPicStaticData.h"
#include "social/ui/HeadPicItem.h"

namespace Game {

ENG_RECORD_DEFINE(HeadPicPanel, ENG_LISTED_FIELDS(GC_HEAD_PIC_PANEL_FIELDS))

namespace {

// A row that names no switch is on. One that does name a switch needs the manager, and without it
// the row counts as off.
bool SwitchOn(const HeadPicStaticData& row) {
    if (row.VersionControl.empty()) return true;
    const VersionControlManager* switches = HeadPicPanel::Manager<VersionControlManager>();
    return switches && switches->IsVersionActive(row.VersionControl);
}

// The role is tested first and is enough by itself, so a row with both conditions is owned through
// either of them. A row with neither is not owned and stays out of the forging list.
bool Owned(const HeadPicStaticData& row) {
    const AccountData* data = HeadPicPanel::AccountRecord();
    if (!data) return false;
    if (!row.RoleCondition.empty() && data->RoleMap.contains(row.RoleCondition)) return true;
    if (row.ItemCondition.empty()) return false;
    const ItemManager* items = HeadPicPanel::Manager<ItemManager>();
    return items && items->GetItemByID(row.ItemCondition);
}

// The sort is stable, so rows of equal Order keep the table's sequence: orders 2, 1, 2 become 1
// and then the two 2s as they stood. The comparison dereferences its rows, so callers must leave
// null ones out.
void SortByOrder(HeadPicPanel::Rows& rows) {
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a->Order < b->Order; });
}

} // namespace

void HeadPicPanel::OnAwake() {
    ListCells(HeadPicList.Get(), ItemCell.Get());
    Listen(OkButton, &HeadPicPanel::OnOk);
    Listen(CancelButton, &HeadPicPanel::OnCancel);
}

const HeadPicPanel::Rows& HeadPicPanel::AllHeadPicStaticData() {
    // The empty vector doubles as the "not built" mark: a result without rows is worked out again
    // on the next call, a filled one is reused.
    if (_AllHeadPicStaticData.empty()) {
        for (const auto& row : HeadPicStaticData::AllDatas())
            if (row && SwitchOn(*row)) _AllHeadPicStaticData.push_back(row);
        SortByOrder(_AllHeadPicStaticData);
    }
    return _AllHeadPicStaticData;
}

const HeadPicPanel::Rows& HeadPicPanel::OwnHeadPicStaticData() {
    if (_OwnHeadPicStaticData.empty()) {
        for (const auto& row : HeadPicStaticData::AllDatas())
            if (row && SwitchOn(*row) && Owned(*row)) _OwnHeadPicStaticData.push_back(row);
        SortByOrder(_OwnHeadPicStaticData);
    }
    return _OwnHeadPicStaticData;
}

void HeadPicPanel::ShowList(std::size_t count, CellFill fill) {
    // The filler goes in before the count and the refill, so that the cells are drawn for the mode
    // just chosen.
    ListCells(HeadPicList.Get(), ItemCell.Get(), fill);
    if (!HeadPicList) return;
    HeadPicList->SetTotalCount(static_cast<int>(count));
    HeadPicList->RefillCellsNow(0);
}

void HeadPicPanel::OnHeadPicSet() {
    // The callback runs from a copy, so it may replace or clear onHeadPicChange while it is
    // running.
    if (auto changed = onHeadPicChange) changed();
    Hide();
}

void HeadPicPanel::SetData() {
    ChangeIcon = true;
    const AccountData* data = AccountRecord();
    // Set before the list is filled, because Fill compares each row's ID with it to show the mark.
    // Without an account record the selection is empty, and OnOk does nothing until a picture is
    // tapped.
    _NowSelectID = data && data->Info ? data->Info->HeadPic : std::string();
    ShowList(AllHeadPicStaticData().size(), &HeadPicPanel::DisplayItem);
}

void HeadPicPanel::MakeEquipSetData() {
    ChangeIcon = false;
    // Count and filler must belong to the same list, as the filler uses the index on its own rows.
    ShowList(OwnHeadPicStaticData().size(), &HeadPicPanel::DisplayOwnItem);
}

// Cells are reused, so the handler, the row and the mark are all written on each fill. An index
// outside the rows, such as 5 with five rows, leaves the cell untouched.
void HeadPicPanel::Fill(HeadPicItem* item, const Rows& rows, int index) {
    if (!item || index < 0 || index >= static_cast<int>(rows.size())) return;
    item->OnItemClick = Bind(&HeadPicPanel::OnHeadPicItemClick);
    item->SetData(rows[static_cast<std::size_t>(index)]);
    item->ShowSelect(item->NowHeadPicStaticData && item->NowHeadPicStaticData->ID == _NowSelectID);
}

void HeadPicPanel::DisplayItem(eng::GameObject& cell, int index) {
    Fill(cell.GetComponent<HeadPicItem>(), AllHeadPicStaticData(), index);
}

void HeadPicPanel::DisplayOwnItem(eng::GameObject& cell, int index) {
    Fill(cell.GetComponent<HeadPicItem>(), OwnHeadPicStaticData(), index);
}

void HeadPicPanel::OnHeadPicItemClick(HeadPicItem& inItem) {
    if (!inItem.NowHeadPicStaticData) return;
    const HeadPicStaticData& row = *inItem.NowHeadPicStaticData;
    _NowSelectID = row.ID;
    // A role condition wins over an item condition. Each branch clears the other ID, so at most
    // one of the two is set after a tap; an item missing from its table leaves both empty.
    if (row.RoleCondition.empty()) {
        const auto item = row.ItemCondition.empty() ? nullptr : ItemStaticData::GetStaticData(row.ItemCondition);
        _NowSelectPetID = item ? item->Value : std::string();
        _NowSelectRoleID.clear();
    } else {
        _NowSelectRoleID = row.RoleCondition;
        _NowSelectPetID.clear();
    }
    // The marks of all cells found under the panel are cleared before the tapped one is set, so
    // that the earlier selection does not stay marked.
    for (HeadPicItem* other : gameObject().GetComponentsInChildren<HeadPicItem>(true))
        other->ShowSelect(false);
    inItem.ShowSelect(true);
}

void HeadPicPanel::OnOk() {
    if (_NowSelectID.empty()) return;
    if (ChangeIcon) {
        AccountManager* account = AccountModel();
        if (!account) return;
        // Kept as it stands: a refused request still runs the callback and closes; the caller redraws the
        // account's picture, which is then still the old one.
        account->SetHeadPic(_NowSelectID, Bind(&HeadPicPanel::OnHeadPicSet));
        // The panel stays open here; OnHeadPicSet hides it when the answer comes.
        return;
    }
    // A picture missing from the table gives an empty icon name and does not stop the screen from
    // opening.
    const auto picture = HeadPicStaticData::GetStaticData(_NowSelectID);
    OpenScreen(ForgingHeadPicScreen, {.icon = picture ? picture->IconFullName() : std::string(),
                                      .roleId = _NowSelectRoleID,
                                      .petId = _NowSelectPetID,
                                      .beforeOpen = [self = Self()] {
                                          // The hook holds a reference and not a bare pointer, and
                                          // checks it, since the picker may be gone by the time it
                                          // runs.
                                          if (HeadPicPanel* picker = self.Get()) picker->Hide();
                                      }});
}

} // namespace Game
