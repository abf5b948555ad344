#pragma once

#include <string>

#include "engine/reflect/Reflect.h"

namespace Game {

// The body of "ItemHandler.UseItems": the account, the entry used and how many of it.
class ItemUseRequest {
public:
    std::string AID;
    std::string UID;
    int Count = 0;
};

ENG_RECORD(ItemUseRequest, ENG_FIELD(AID), ENG_FIELD(UID), ENG_FIELD(Count))

// The body of "ItemHandler.ExchangeCardUse": the free-choice card used and the item chosen with it.
class CardUseRequest {
public:
    std::string CardUID;
    std::string ItemID;
};

ENG_RECORD(CardUseRequest, ENG_FIELD(CardUID), ENG_FIELD(ItemID))

} // namespace Game
