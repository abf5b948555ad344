#pragma once

#include <map>
#include <string>

#include "engine/reflect/Reflect.h"

namespace Game {

// The reply of "ItemHandler.SellItems": what the server removed (unique id to count) and the money gained.
class ItemSellResult {
public:
    std::map<std::string, int> CostItemInfo;
    int GetMoney = 0;
};

ENG_RECORD(ItemSellResult, ENG_FIELD(CostItemInfo), ENG_FIELD(GetMoney))

} // namespace Game
