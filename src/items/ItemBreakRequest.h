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

// The body of "ItemExchangeHandler.ExchangeItem": the formula and how many times it is made.
class ItemExchangeRequest {
public:
    std::string StaticID;
    int Count = 0;
};

ENG_RECORD(ItemExchangeRequest, ENG_FIELD(StaticID), ENG_FIELD(Count))

// The body of "ItemExchangeHandler.BreakItem": the item id, the entry broken and how many times.
class ItemBreakOneRequest {
public:
    std::string ItemID;
    std::string UID;
    int BreakTimes = 0;
};

ENG_RECORD(ItemBreakOneRequest, ENG_FIELD(ItemID), ENG_FIELD(UID), ENG_FIELD(BreakTimes))

} // namespace Game
