#pragma once

#include <memory>
#include <string>

#include "engine/base/DateTime.h"
#include "engine/base/TimeSpan.h"
#include "engine/reflect/Reflect.h"

namespace Game {

class ItemStaticData;
class NewStoreStaticData;

// The account's record of one store product: purchase, free-use and offer counts, the rolled item of a drop
// product and the times the counts run from. The derived members read the game clock (TimeHelper::NowTime).
class NewStoreProduct {
public:
    // A record made by the client: empty ids, zero counts, every time now.
    NewStoreProduct();

    std::string StoreID;
    // Purchases since the last reset; the next purchase is number BuyCount + 1 for the price steps.
    int BuyCount = 0;
    int SpCount = 0;
    int DisCount = 0;
    // Free uses taken, compared with the row's FreeBuyLimit.
    int FreeCount = 0;
    // Purchases ever; 0 while the first purchase is ahead.
    int AccumulateBuyCount = 0;
    // The item the server rolled for a drop product, and its quantity.
    std::string ItemID;
    int ItemCount = 0;
    eng::DateTime LastReset;
    eng::DateTime LastBuyTime;
    // The start of the current free-use accrual.
    eng::DateTime LastFreeTime;

    std::shared_ptr<NewStoreStaticData> StoreStaticData() const;
    // The rolled item's row, or the product row's first item when none was rolled.
    std::shared_ptr<ItemStaticData> GetItemStaticData() const;
    bool IsFirstBuy() const { return AccumulateBuyCount == 0; }
    bool IsSoldOut() const;
    bool IsFreeFull() const;
    // Free uses banked now: whole free intervals since LastFreeTime, capped at the row's FreeCumulative; 0 without
    // the row, with a cap of 0 or an interval below 1, and while LastFreeTime lies ahead.
    int FreeCumulative() const;
    // Until the next free use is banked.
    eng::TimeSpan FreeRemainTime() const;
    // FreeRemainTime as "hours:minutes:seconds", two digits at least, whole days counted into the hours.
    std::string FreeRemainTimeString() const;
    // Midnight of LastReset plus the row's ResetInterval days.
    eng::DateTime NextReset() const;
    // Days from today to NextReset, not below 0; 0 without a reset interval.
    int ResetRemainDay() const;
    bool NeedReset() const;

    // The reset rule the store records share: midnight of the reset's day plus the interval, and the days from
    // today to it, never below 0 (0 for an interval below 1).
    static eng::DateTime NextResetOf(eng::DateTime inLastReset, int inResetInterval);
    static int ResetRemainDayOf(eng::DateTime inLastReset, int inResetInterval);
};

ENG_RECORD_DECLARE(NewStoreProduct)

} // namespace Game
