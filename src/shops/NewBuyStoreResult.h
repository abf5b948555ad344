#pragma once

#include <memory>
#include <vector>

#include "engine/reflect/Reflect.h"
#include "items/ItemData.h"
#include "shops/NewStoreProductData.h"

namespace Game {

// The reply of a shop purchase: the currencies after it (the premium currency as its free and paid parts), the
// tickets left, the product's record after the purchase and the items obtained.
class NewBuyStoreResult {
public:
    int NowGold = 0;
    int FreeGold = 0;
    int RealGold = 0;
    int NowMoney = 0;
    int NowFreeExchangeCount = 0;
    std::shared_ptr<NewStoreProductData> Product;
    std::vector<std::shared_ptr<ItemData>> Items;
};

ENG_RECORD(NewBuyStoreResult, ENG_FIELD(NowGold), ENG_FIELD(FreeGold), ENG_FIELD(RealGold), ENG_FIELD(NowMoney),
           ENG_FIELD(NowFreeExchangeCount), ENG_FIELD(Product), ENG_FIELD(Items))

// The body of the purchase requests: the product bought.
class StoreIDRequest {
public:
    std::string StoreID;
};

ENG_RECORD(StoreIDRequest, ENG_FIELD(StoreID))

} // namespace Game
