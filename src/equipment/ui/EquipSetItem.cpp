/*
 * Shows one equipment set row and hands that row back when tapped.
 */
#include "equipment/ui/EquipSetItem.h"

#include "equipment/data/EquipsetStaticData.h"
#include "items/ItemIconControl.h"

namespace Game {

void EquipSetItem::OnAwake() {
    Listen(Button, &EquipSetItem::OnClick);
}

void EquipSetItem::SetData(const std::shared_ptr<EquipsetStaticData>& row) {
    // A null row leaves the earlier row and its texts in place, so a tap still reports the earlier
    // one.
    if (!row) return;
    _EquipsetStaticData = row;
    if (SetName) SetName->text = row->GetSetName();
    if (Info) Info->text = row->GetDescription();
    if (Icon) ItemIconControl::GetIconSrpite(row->IconFullName(), Icon.Get());
}

void EquipSetItem::OnClick() {
    // The handler is copied first, so it may replace onClick while running.
    if (auto click = onClick; click && _EquipsetStaticData) click(_EquipsetStaticData);
}

ENG_RECORD_DEFINE(EquipSetItem, ENG_LISTED_FIELDS(GC_EQUIP_SET_ITEM_FIELDS))

} // namespace Game
