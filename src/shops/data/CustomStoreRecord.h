#pragma once

#include <string>

#include "engine/base/DateTime.h"
#include "engine/reflect/Reflect.h"

namespace Game {

// The account's record of one gift-store product: purchases, whether an advert trigger switched it on, when it may
// be advertised again and when a limited offer ends.
class CustomStoreRecord {
public:
    // A record made by the client: LastReset now on the game clock.
    CustomStoreRecord();

    std::string StoreID;
    int BuyCount = 0;
    int AccumulateBuyCount = 0;
    bool IsTriggerOn = false;
    eng::DateTime NextADTime;
    eng::DateTime LimitEndTime;
    eng::DateTime LastReset;

    // Takes another record's purchases, advert time and reset time; the trigger mark and the offer end stay.
    void Clone(const CustomStoreRecord& inOther);
    // Now is at or after midnight of LastReset's day plus the interval; false for an interval below 1.
    bool NeedReset(int inResetInterval) const;
    // Days from today to that midnight, never below 0; 0 for an interval below 1.
    int ResetRemainDay(int inResetInterval) const;
};
ENG_RECORD_DECLARE(CustomStoreRecord)

} // namespace Game
