#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/reflect/Reflect.h"
#include "items/data/ItemData.h"
#include "shops/data/NewStoreProduct.h"

namespace Game {

// The reply of a shop purchase, a confirmed ten-summon and a re-summon: the currencies after it (the client takes
// the premium currency as its free and paid parts, not NowGold), the tickets left, the product's record after the
// purchase and the items obtained.
class NewBuyStoreResult {
public:
    int NowGold = 0;
    int FreeGold = 0;
    int RealGold = 0;
    int NowMoney = 0;
    bool UseFreeExchangeItem = false;
    int NowFreeExchangeCount = 0;
    std::shared_ptr<NewStoreProduct> Product;
    std::vector<std::shared_ptr<ItemData>> Items;
};

ENG_RECORD(NewBuyStoreResult, ENG_FIELD(NowGold), ENG_FIELD(FreeGold), ENG_FIELD(RealGold), ENG_FIELD(NowMoney),
           ENG_FIELD(UseFreeExchangeItem), ENG_FIELD(NowFreeExchangeCount), ENG_FIELD(Product), ENG_FIELD(Items))

// The body of the purchase requests: the product (the request layer adds the account).
class StoreIDRequest {
public:
    std::string StoreID;
};

ENG_RECORD(StoreIDRequest, ENG_FIELD(StoreID))

} // namespace Game
