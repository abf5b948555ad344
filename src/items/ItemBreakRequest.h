#pragma once

#include <map>
#include <string>

#include "engine/reflect/Reflect.h"

namespace Game {

// The body of "ItemExchangeHandler.BreakItemList": unique id to the count broken, and the account ("" while none
// is held).
class ItemBreakRequest {
public:
    std::map<std::string, int> CostItemInfo;
    std::string AID;
};

ENG_RECORD(ItemBreakRequest, ENG_FIELD(CostItemInfo), ENG_FIELD(AID))

} // namespace Game
