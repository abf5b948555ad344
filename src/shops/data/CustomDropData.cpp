/*
 * Resolves a gift line's item id to its static data; an empty id gives null without a lookup.
 */
#include "shops/data/CustomDropData.h"

#include "items/data/ItemStaticData.h"

namespace Game {

std::shared_ptr<ItemStaticData> CustomDropData::GetItemStaticData() const {
    return ITEM.empty() ? nullptr : ItemStaticData::GetStaticData(ITEM);
}

ENG_RECORD_DEFINE(CustomDropData, ENG_FIELD(ShowIndex), ENG_FIELD(ID), ENG_FIELD(GROUP), ENG_FIELD(ITEM),
                  ENG_FIELD(MINCOUNT), ENG_FIELD(MAXCOUNT), ENG_FIELD(PROBABILITY))

} // namespace Game
