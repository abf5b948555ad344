#pragma once

#include <memory>
#include <vector>

#include "engine/reflect/Reflect.h"
#include "items/data/ItemData.h"

namespace Game {

// The reply of shop purchases: the currencies after the purchase and the bought items.
class BuyItemResult {
public:
    int NowGold = 0;
    int NowMoney = 0;
    std::vector<std::shared_ptr<ItemData>> Items;
    bool ShowComment = false;
};

ENG_RECORD(BuyItemResult, ENG_FIELD(NowGold), ENG_FIELD(NowMoney), ENG_FIELD(Items), ENG_FIELD(ShowComment))

} // namespace Game
