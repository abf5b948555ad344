/*
 * Fills one drop-preview line from an item row and a count; a null row gives an empty name, while
 * the count is still written.
 */
#include "items/ui/widgets/DropDKPItem.h"

#include "items/ItemIconControl.h"
#include "items/data/ItemStaticData.h"

namespace Game {

void DropDKPItem::SetData(const std::shared_ptr<ItemStaticData>& inItemStaticData, int inCount) {
    ItemIconControl::GetItemIcon(inItemStaticData, DKPIcon.Get());
    if (DKPName) DKPName->text = inItemStaticData ? inItemStaticData->ItemName() : std::string();
    if (DKPCount) DKPCount->text = std::to_string(inCount);
}

ENG_RECORD_DEFINE(DropDKPItem, ENG_LISTED_FIELDS(GC_DROP_DKP_ITEM_FIELDS))

} // namespace Game
