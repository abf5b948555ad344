#pragma once

#include <string>

#include "engine/base/DateTime.h"
#include "engine/reflect/Reflect.h"

namespace Game {

// The account's record of one gift-store product: purchases, whether its offer was triggered and when it ends.
class CustomStoreRecord {
public:
    std::string StoreID;
    int BuyCount = 0;
    int AccumulateBuyCount = 0;
    bool IsTriggerOn = false;
    eng::DateTime NextADTime;
    eng::DateTime LimitEndTime;
    eng::DateTime LastReset;
};
ENG_RECORD(CustomStoreRecord, ENG_FIELD(StoreID), ENG_FIELD(BuyCount), ENG_FIELD(AccumulateBuyCount),
           ENG_FIELD(IsTriggerOn), ENG_FIELD(NextADTime), ENG_FIELD(LimitEndTime), ENG_FIELD(LastReset))

} // namespace Game
