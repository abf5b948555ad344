#pragma once

#include <string>

#include "content/LanguageStringList.h"
#include "engine/reflect/Reflect.h"

namespace Game {

// A special price of a store product at one purchase number.
class NewStoreSummonSpecialData {
public:
    std::string StoreID;
    int BuyCount = 0;
    float Discount = 1;
    // The tip shown under the product, per language.
    LanguageStringList TipList;
};

ENG_RECORD(NewStoreSummonSpecialData, ENG_FIELD(StoreID), ENG_FIELD(BuyCount), ENG_FIELD(Discount), ENG_FIELD(TipList))

} // namespace Game
