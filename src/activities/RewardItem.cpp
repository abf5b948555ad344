/*
 * Picks the picture for a reward row, looking in the item table only when the row names none.
 */
#include "activities/RewardItem.h"

#include "items/ItemStaticData.h"

namespace Game {

std::string RewardItem::IconFullName() const {
    if (!Icon.empty()) return Icon;
    const auto row = ItemStaticData::GetStaticData(ID);
    return row ? row->IconFullName() : std::string();
}

ENG_RECORD_DEFINE(RewardItem, ENG_FIELD(ID), ENG_FIELD(Count), ENG_FIELD(Icon), ENG_FIELD(IndexID))

} // namespace Game
