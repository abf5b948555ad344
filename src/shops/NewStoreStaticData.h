#pragma once

#include <string>

#include "engine/reflect/Reflect.h"

namespace Game {

// A shop row, as far as the account record prices it. The price steps by purchase number land with the shops.
class NewStoreStaticData {
public:
    std::string ID;
    int Price = 0;

    // The price of the given purchase number (1 for the first purchase).
    int GetPrice(int) const { return Price; }
};

ENG_RECORD(NewStoreStaticData, ENG_FIELD(ID), ENG_FIELD(Price))

} // namespace Game
