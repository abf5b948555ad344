/*
 * Resolves the offer's StoreID to its store row on each call and lists the fields that the record
 * reflection handles by name.
 */
#include "shops/data/NewStoreSummonSpecialData.h"

#include "shops/data/NewStoreStaticData.h"

namespace Game {

std::shared_ptr<NewStoreStaticData> NewStoreSummonSpecialData::StoreStaticData() const {
    return NewStoreStaticData::GetStaticData(StoreID);
}

ENG_RECORD_DEFINE(NewStoreSummonSpecialData, ENG_FIELD(_id), ENG_FIELD(StoreID), ENG_FIELD(BuyCount),
                  ENG_FIELD(Discount), ENG_FIELD(TipList), ENG_FIELD(IsSpecialDrop))

} // namespace Game
