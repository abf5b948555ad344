#pragma once

#include <memory>
#include <string>

#include "content/LanguageStringList.h"
#include "engine/reflect/Reflect.h"

namespace Game {

class NewStoreStaticData;

// A special offer of a store product at one purchase number (counted from 1): a price factor, a tip and whether
// the purchase uses a special drop.
class NewStoreSummonSpecialData {
public:
    std::string _id;
    std::string StoreID;
    int BuyCount = 0;
    float Discount = 1;
    // The tip shown under the product, per language.
    LanguageStringList TipList;
    bool IsSpecialDrop = false;

    // The product's store row; null for an unknown id.
    std::shared_ptr<Game::NewStoreStaticData> StoreStaticData() const;
};

ENG_RECORD_DECLARE(NewStoreSummonSpecialData)

} // namespace Game
