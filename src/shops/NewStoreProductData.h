#pragma once

#include <string>

#include "engine/base/DateTime.h"
#include "engine/reflect/Reflect.h"

namespace Game {

// The per-account state of one store product: buy, free and discount counts and times.
class NewStoreProductData {
public:
    std::string StoreID;
    int BuyCount = 0;
    int SpCount = 0;
    int DisCount = 0;
    int FreeCount = 0;
    int AccumulateBuyCount = 0;
    eng::DateTime LastBuyTime;
    eng::DateTime LastFreeTime;
    eng::DateTime LastReset;
};

ENG_RECORD(NewStoreProductData, ENG_FIELD(StoreID), ENG_FIELD(BuyCount), ENG_FIELD(SpCount), ENG_FIELD(DisCount),
           ENG_FIELD(FreeCount), ENG_FIELD(AccumulateBuyCount), ENG_FIELD(LastBuyTime), ENG_FIELD(LastFreeTime),
           ENG_FIELD(LastReset))

} // namespace Game
