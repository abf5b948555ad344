/*
 * Shows a box item's icon and name and, on a click, opens the treasure box view for the drop id in
 * the row's Value. Until SetBoxItem has supplied a row, a click does nothing.
 */
#include "items/BoxUIControl.h"

#include "engine/base/Log.h"
#include "items/ItemIconControl.h"
#include "items/ItemScreenLinks.h"
#include "items/ItemStaticData.h"

namespace Game {

void BoxUIControl::OnAwake() {
    Listen(BoxButton, &BoxUIControl::OnClickBox);
}

void BoxUIControl::SetBoxItem(std::shared_ptr<ItemStaticData> row) {
    _BoxItem = std::move(row);
    if (!_BoxItem) return;
    ItemIconControl::GetItemIcon(_BoxItem, BattleItemIcon.Get());
    if (BattleItemName) BattleItemName->text = _BoxItem->ItemName();
}

void BoxUIControl::OnClickBox() {
    if (!_BoxItem) return;
    auto& links = ItemScreenLinks::Current();
    // ShowTreasureBox is an optional link; while it is not set, the click leaves only a log line.
    if (links.ShowTreasureBox) {
        links.ShowTreasureBox(_BoxItem->Value, _BoxItem->ItemName());
    } else {
        eng::log::Info("Box: no treasure box panel for drop {}", _BoxItem->Value);
    }
}

} // namespace Game
