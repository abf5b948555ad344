/*
 * Fills one drop entry with an item's icon, name and count; a null item gives an empty name while
 * the count is still written, and unset texts are skipped.
 */
#include "items/DropDKPItem.h"

#include "items/ItemIconControl.h"
#include "items/ItemStaticData.h"

namespace Game {

void DropDKPItem::SetData(const std::shared_ptr<ItemStaticData>& inItemStaticData, int inCount) {
    ItemIconControl::GetItemIcon(inItemStaticData, DKPIcon.Get());
    if (DKPName) DKPName->text = inItemStaticData ? inItemStaticData->ItemName() : std::string();
    if (DKPCount) DKPCount->text = std::to_string(inCount);
}

ENG_RECORD_DEFINE(DropDKPItem, ENG_FIELD(DKPIcon), ENG_FIELD(DKPName), ENG_FIELD(DKPCount))

} // namespace Game
