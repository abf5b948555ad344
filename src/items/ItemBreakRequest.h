#pragma once

#include <map>
#include <string>

#include "engine/reflect/Reflect.h"

namespace Game {

// The body of "ItemExchangeHandler.BreakItemList": unique id to the count broken.
class ItemBreakRequest {
public:
    std::map<std::string, int> CostItemInfo;
};

ENG_RECORD(ItemBreakRequest, ENG_FIELD(CostItemInfo))

} // namespace Game
