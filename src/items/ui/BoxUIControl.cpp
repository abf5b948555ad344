/*
 * Fills a box cell from an item row and opens the treasure box panel for that row when tapped.
 */
#include "items/ui/BoxUIControl.h"

#include "core/ClientServices.h"
#include "engine/base/Log.h"
#include "items/ItemIconControl.h"
#include "items/ItemScreenServices.h"
#include "items/data/ItemStaticData.h"

namespace Game {

void BoxUIControl::OnAwake() {
    Listen(BoxButton, &BoxUIControl::OnClickBox);
}

void BoxUIControl::SetBoxItem(std::shared_ptr<ItemStaticData> row) {
    _BoxItem = std::move(row);
    // A null row is stored as well: the old picture and name stay, but taps then do nothing.
    if (!_BoxItem) return;
    ItemIconControl::GetItemIcon(_BoxItem, BattleItemIcon.Get());
    if (BattleItemName) BattleItemName->text = _BoxItem->ItemName();
}

void BoxUIControl::OnClickBox() {
    if (!_BoxItem) return;
    ClientServices::Current().Get<ShopScreens>().ShowTreasureBox(_BoxItem->Value, _BoxItem->ItemName());
}

ENG_RECORD_DEFINE(BoxUIControl, ENG_LISTED_FIELDS(GC_BOX_UI_CONTROL_FIELDS))

} // namespace Game
