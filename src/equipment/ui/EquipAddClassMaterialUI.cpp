/*
 * Shows the materials of a piece's next class step and tracks which pieces the player has put into
 * the equipment slots. SetData builds the slot map from the class row; selecting and removing
 * items changes that map, and _UpdateMaterialInfo then derives a separate display list and refills
 * the cells. The list calls DisplayItem for a cell, which hands one display record to the cell's
 * own SetData. IsMaterialEnough reads the slot map, not the display list.
 */
#include "equipment/ui/EquipAddClassMaterialUI.h"

#include <algorithm>

#include "account/model/AccountManager.h"
#include "equipment/data/EquipClassStaticData.h"
#include "equipment/data/EquipData.h"
#include "items/ItemControl.h"
#include "items/ItemIconControl.h"
#include "items/ItemManager.h"
#include "items/ItemScreenServices.h"
#include "items/data/ItemData.h"
#include "items/data/ItemStaticData.h"

namespace Game {

namespace {

// The owned count of the player's first record of the item id, 0 without one.
int OwnedCount(const std::string& itemId) {
    AccountManager* account = ItemAccountModel::Current();
    const auto owned = account && account->ItemManager ? account->ItemManager->GetItemByID(itemId) : nullptr;
    return owned ? owned->Count : 0;
}

// Gives the record itself, since the slot map stores it as the chosen item of an ordinary
// material.
std::shared_ptr<ItemData> FirstOwned(const std::string& itemId) {
    AccountManager* account = ItemAccountModel::Current();
    return account && account->ItemManager ? account->ItemManager->GetItemByID(itemId) : nullptr;
}

bool IsEquipmentMaterial(const std::string& itemId) {
    const auto row = ItemStaticData::GetStaticData(itemId);
    // An id without an item row counts as not being equipment.
    return row && row->IsEquipType();
}

} // namespace

// ---- the cell ----

void EquipAddClassMaterialItem::OnAwake() {
    Listen(Button, &EquipAddClassMaterialItem::OnClick);
}

void EquipAddClassMaterialItem::SetData(const std::shared_ptr<EquipAddClassMaterialInfo>& info) {
    const auto row = info ? ItemStaticData::GetStaticData(info->MeterialItemID) : nullptr;
    if (!row) return;
    // Both fields are set before the icon is requested, because the handler compares the loaded
    // row with MaterialItemStaticData.
    _EquipAddClassMaterialInfo = info;
    MaterialItemStaticData = row;
    // A load that ends after the cell moved on to another material is dropped.
    ItemIconControl::GetItemIconSprite(
        row, [self = Self()](std::shared_ptr<ItemStaticData> loaded, std::optional<std::string> sprite) {
            EquipAddClassMaterialItem* cell = self.Get();
            if (!cell || !sprite || !loaded || !cell->MaterialItemStaticData) return;
            if (loaded->ID != cell->MaterialItemStaticData->ID || !cell->Icon) return;
            cell->Icon->sprite = *sprite;
        });
    if (ColorFrame) ItemIconControl::GetIconBackgroundSprites(row->Color, ColorFrame.Get());
    // Having exactly enough is not short: 20/20 is white and opaque, 19/20 red and faded.
    const bool short_ = info->NowCount < info->NeedCount;
    if (Count) {
        Count->text = std::to_string(info->NowCount) + "/" + std::to_string(info->NeedCount);
        Count->color = short_ ? eng::Color::red : eng::Color::white;
    }
    SetAlpha(short_);
}

void EquipAddClassMaterialItem::SetAlpha(bool faded) {
    if (Icon) Icon->SetAlpha(faded ? 0.5f : 1.0f);
}

void EquipAddClassMaterialItem::OnClick() {
    if (!MaterialItemStaticData) return;
    // A temporary item with count 0, made only because the info view takes an item; it is not one
    // the player owns.
    auto item = std::make_shared<ItemData>(MaterialItemStaticData, 0, 0);
    item->Count = 0;
    ItemControl::ShowItemInfo(item);
}

// ---- the box ----

void EquipAddClassMaterialUI::SetData(const std::shared_ptr<ItemData>& piece) {
    _NowSelectMaterialInfo.reset();
    // The `fill` check wires the list only once, though SetData runs for each new piece.
    if (MaterialList && !MaterialList->fill)
        ListCells(MaterialList.Get(), CellTemplate.Get(), &EquipAddClassMaterialUI::DisplayItem);
    _ItemData = piece;
    _SelectedMaterialItems.clear();
    const auto step = piece && piece->EquipData ? piece->EquipData->EquipClassStaticData() : nullptr;
    if (step) {
        for (const auto& [itemId, count] : step->EquipClassMaterialMap()) {
            const auto row = ItemStaticData::GetStaticData(itemId);
            if (!row) continue; // a material without an item row gets no slot
            SlotRecord last;
            // Equipment needs one slot per unit because each is filled by a separate piece. A
            // count of 3 gives three slots of 0/1, while an ordinary material needing 20 with 12
            // owned gives one line of 12/20.
            if (row->IsEquipType()) {
                for (int i = 0; i < count; ++i) {
                    last = std::make_shared<EquipAddClassMaterialInfo>();
                    last->MeterialItemID = itemId;
                    last->NeedCount = 1;
                    _SelectedMaterialItems.emplace_back(last, nullptr);
                }
            } else {
                last = std::make_shared<EquipAddClassMaterialInfo>();
                last->MeterialItemID = itemId;
                last->NeedCount = count;
                const auto owned = FirstOwned(itemId);
                last->NowCount = owned ? owned->Count : 0;
                // For ordinary materials the owned record counts as the choice from the start; it
                // is null when the player has none.
                _SelectedMaterialItems.emplace_back(last, owned);
            }
            // Keeps the first material that yielded a record; for equipment that is the last of
            // its slots. An equipment count of 0 leaves `last` null, so the next material is taken
            // instead.
            if (!_NowSelectMaterialInfo) _NowSelectMaterialInfo = last;
        }
    }
    _UpdateMaterialInfo();
}

// Rebuilds what the cells show as fresh records, so the cells never hold the records that identify
// the slots. It has to run after each change to the slot map.
void EquipAddClassMaterialUI::_UpdateMaterialInfo() {
    _SelectedMaterialItemList.clear();
    for (const auto& [record, chosen] : _SelectedMaterialItems) {
        if (!ItemStaticData::GetStaticData(record->MeterialItemID)) continue;
        auto shown = std::make_shared<EquipAddClassMaterialInfo>();
        shown->MeterialItemID = record->MeterialItemID;
        shown->NeedCount = record->NeedCount;
        // Equipment shows whether its slot is filled, however many such pieces are owned. Other
        // materials are counted anew from the account on each refresh.
        shown->NowCount =
            IsEquipmentMaterial(record->MeterialItemID) ? (chosen ? 1 : 0) : OwnedCount(record->MeterialItemID);
        _SelectedMaterialItemList.push_back(std::move(shown));
    }
    if (MaterialList) {
        MaterialList->SetTotalCount(static_cast<int>(_SelectedMaterialItems.size()));
        MaterialList->RefillCells();
    }
}

// Takes the first match in slot order, skipping filled slots and ordinary materials. With free
// slots for A, A and B, a piece B goes to the third, while a class-up item with the same StarCount
// as the piece goes to the first. A null item fits nowhere.
bool EquipAddClassMaterialUI::IsCanAddMaterial(const std::shared_ptr<ItemData>& item, SlotRecord& slot) const {
    const auto pieceRow = _ItemData ? _ItemData->ItemStaticData() : nullptr;
    const auto offered = item ? item->ItemStaticData() : nullptr;
    for (const auto& [record, chosen] : _SelectedMaterialItems) {
        if (!IsEquipmentMaterial(record->MeterialItemID) || chosen) continue;
        const bool sameId = item && record->MeterialItemID == item->StaticID();
        const bool classUpItem =
            offered && offered->IsEquipAddClassType() && pieceRow && offered->StarCount == pieceRow->StarCount;
        if (sameId || classUpItem) {
            slot = record;
            return true;
        }
    }
    // The output is never null, but this blank record belongs to no slot, so callers must go by
    // the return value.
    slot = std::make_shared<EquipAddClassMaterialInfo>();
    return false;
}

void EquipAddClassMaterialUI::OnSelectMaterialItem(const std::shared_ptr<ItemData>& item) {
    SlotRecord slot;
    if (!IsCanAddMaterial(item, slot)) return;
    // The record is shared with the slot map, so this also updates the count that IsMaterialEnough
    // checks.
    slot->NowCount = 1;
    for (auto& [record, chosen] : _SelectedMaterialItems)
        if (record == slot) chosen = item;
    _UpdateMaterialInfo();
}

void EquipAddClassMaterialUI::OnRemoveMaterialItem(const std::shared_ptr<ItemData>& item) {
    // Searched from the back, so with the same item in slots 1 and 3, slot 3 is emptied. The null
    // test matters because free slots hold null and would otherwise match a null item.
    const auto holding = std::find_if(_SelectedMaterialItems.rbegin(), _SelectedMaterialItems.rend(),
                                      [&item](const auto& entry) { return item && entry.second == item; });
    if (holding == _SelectedMaterialItems.rend()) return;
    holding->first->NowCount = 0;
    // The slot itself stays in the map with a count of 0, ready for another item.
    holding->second.reset();
    _UpdateMaterialInfo();
}

bool EquipAddClassMaterialUI::IsMaterialEnough() const {
    // An entry needs both a chosen item and a sufficient count: 12 of 20 fails even though an
    // owned record is there. With no entries at all the result is true.
    return std::all_of(_SelectedMaterialItems.begin(), _SelectedMaterialItems.end(), [](const auto& entry) {
        return entry.second && entry.first->NowCount >= entry.first->NeedCount;
    });
}

void EquipAddClassMaterialUI::DisplayItem(eng::GameObject& cell, int index) {
    // The index comes from the list widget, so it is checked against the display list before use.
    if (index < 0 || static_cast<std::size_t>(index) >= _SelectedMaterialItemList.size()) return;
    auto* item = cell.GetComponent<EquipAddClassMaterialItem>();
    if (!item) return;
    item->SetData(_SelectedMaterialItemList[static_cast<std::size_t>(index)]);
    if (item->Select) item->Select->SetActive(false);
    // Set again on each display, since a cell can be reused for another index. The handle is
    // checked when called, so a cell does not depend on the box still being there.
    item->onClick = [self = Self()](const SlotRecord& slot) {
        if (EquipAddClassMaterialUI* box = self.Get()) box->OnClick(slot);
    };
}

ENG_RECORD_DEFINE(EquipAddClassMaterialItem, ENG_LISTED_FIELDS(GC_EQUIP_ADD_CLASS_MATERIAL_ITEM_FIELDS))
ENG_RECORD_DEFINE(EquipAddClassMaterialUI, ENG_FIELD(MaterialList), ENG_FIELD(CellTemplate))

} // namespace Game
