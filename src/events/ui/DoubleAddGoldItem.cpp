/*
 * Fills one pack row from the pack's data and the event's held record, once the screen has given
 * the row its pack id.
 */
#include "events/ui/DoubleAddGoldItem.h"

#include <algorithm>

#include "core/ui/UiText.h"
#include "engine/assets/BindByPath.h"
#include "events/ui/DoubleAddGoldPanel.h"
#include "shops/data/TopUpPack.h"

namespace Game {

void DoubleAddGoldItem::Awake() {
    eng::BindByPath(*this);
}

void DoubleAddGoldItem::Refresh() {
    const TopUpPack* pack = TopUpPack::Find(IAPStaticID);
    DoubleAddGoldManager* events = DoubleAddGoldPanel::Events();
    // Refresh can run before the record is there; the screen calls it again on the record's
    // answer.
    if (!pack || !events || !events->Record.Held) return;
    if (Gold) Gold->text = std::to_string(pack->Gold);
    if (Price) Price->text = UiText::GetFormat("UI_BusinessActivity_DoubleAddGold_Price", pack->Price);
    const auto& used = events->Record.Held->IAPStaticIDs;
    // Set both ways, so a refresh with a newer record can also clear the mark.
    if (Complated) Complated->gameObject().SetActive(std::find(used.begin(), used.end(), IAPStaticID) != used.end());
}

ENG_RECORD_DEFINE(DoubleAddGoldItem, ENG_LISTED_FIELDS(GC_DOUBLE_ADD_GOLD_ITEM_FIELDS))

} // namespace Game
