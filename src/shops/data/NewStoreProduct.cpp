/*
 * Joins an account's counts and times with the product's table row, looked up by StoreID on each
 * call, to tell what is sold out, free or due for a reset. Free uses accrue in minutes from
 * LastFreeTime, while resets go by whole days from midnight of LastReset. The two static functions
 * hold the day rule that CustomStoreRecord and NewStoreReset also use. After construction the
 * members only report; they change no count or time.
 */
#include "shops/data/NewStoreProduct.h"

#include <algorithm>
#include <cstdint>

#include <fmt/format.h>

#include "core/TimeHelper.h"
#include "items/data/ItemStaticData.h"
#include "shops/data/NewStoreStaticData.h"

namespace Game {

NewStoreProduct::NewStoreProduct() {
    const eng::DateTime now = TimeHelper::NowTime();
    LastReset = now;
    LastBuyTime = now;
    LastFreeTime = now;
}

std::shared_ptr<NewStoreStaticData> NewStoreProduct::StoreStaticData() const {
    return NewStoreStaticData::GetStaticData(StoreID);
}

std::shared_ptr<ItemStaticData> NewStoreProduct::GetItemStaticData() const {
    if (!ItemID.empty()) return ItemStaticData::GetStaticData(ItemID);
    const auto row = StoreStaticData();
    return row ? row->FirstItem() : nullptr;
}

bool NewStoreProduct::IsSoldOut() const {
    const auto row = StoreStaticData();
    // A missing row or a limit below 1 never counts as sold out. With BuyLimit 3, a BuyCount of 2
    // still leaves one purchase and 3 leaves none.
    return row && row->BuyLimit >= 1 && BuyCount >= row->BuyLimit;
}

bool NewStoreProduct::IsFreeFull() const {
    const auto row = StoreStaticData();
    return row && row->FreeBuyLimit >= 1 && FreeCount >= row->FreeBuyLimit;
}

int NewStoreProduct::FreeCumulative() const {
    const auto row = StoreStaticData();
    if (!row || row->FreeCumulative == 0 || row->FreeInterval < 1) return 0;
    const auto seconds = static_cast<std::int64_t>((TimeHelper::NowTime() - LastFreeTime).TotalSeconds());
    // An accrual that starts after now (a clock set back) has banked nothing, never a negative count.
    const std::int64_t banked =
        std::max<std::int64_t>(seconds, 0) / (static_cast<std::int64_t>(row->FreeInterval) * 60);
    // With a 30-minute interval and a cap of 3, 70 minutes give 4200 / 1800 = 2 uses and 200
    // minutes give 6, cut to 3.
    return static_cast<int>(std::min<std::int64_t>(banked, row->FreeCumulative));
}

eng::TimeSpan NewStoreProduct::FreeRemainTime() const {
    const auto row = StoreStaticData();
    const int interval = row ? row->FreeInterval : 0;
    // Below the cap the target is the end of the interval now running: at 30 minutes each and 70
    // gone, two are banked, the target is LastFreeTime plus 90 and 20 minutes remain.
    return LastFreeTime.AddMinutes(static_cast<double>(FreeCumulative()) * interval + interval) - TimeHelper::NowTime();
}

std::string NewStoreProduct::FreeRemainTimeString() const {
    const eng::TimeSpan left = FreeRemainTime();
    return fmt::format("{:02}:{:02}:{:02}", left.Days() * 24 + left.Hours(), left.Minutes(), left.Seconds());
}

eng::DateTime NewStoreProduct::NextResetOf(eng::DateTime inLastReset, int inResetInterval) {
    return TimeHelper::FormatTo0000(inLastReset).AddDays(inResetInterval);
}

int NewStoreProduct::ResetRemainDayOf(eng::DateTime inLastReset, int inResetInterval) {
    if (inResetInterval < 1) return 0;
    // Both sides are day numbers, so the time of day drops out: after a reset at 23:50 with
    // interval 1, the result is 1 at 23:55 and 0 at 00:05.
    const std::int64_t days =
        TimeHelper::GetDays(NextResetOf(inLastReset, inResetInterval)) - TimeHelper::GetDays(TimeHelper::NowTime0000());
    return static_cast<int>(std::max<std::int64_t>(days, 0));
}

eng::DateTime NewStoreProduct::NextReset() const {
    const auto row = StoreStaticData();
    return NextResetOf(LastReset, row ? row->ResetInterval : 0);
}

int NewStoreProduct::ResetRemainDay() const {
    const auto row = StoreStaticData();
    return row ? ResetRemainDayOf(LastReset, row->ResetInterval) : 0;
}

bool NewStoreProduct::NeedReset() const {
    const auto row = StoreStaticData();
    // The interval has to be tested as well, because ResetRemainDay also returns 0 for a product
    // that never resets.
    return row && row->ResetInterval >= 1 && ResetRemainDay() < 1;
}

ENG_RECORD_DEFINE(NewStoreProduct, ENG_FIELD(StoreID), ENG_FIELD(BuyCount), ENG_FIELD(SpCount), ENG_FIELD(DisCount),
                  ENG_FIELD(FreeCount), ENG_FIELD(AccumulateBuyCount), ENG_FIELD(ItemID), ENG_FIELD(ItemCount),
                  ENG_FIELD(LastReset), ENG_FIELD(LastBuyTime), ENG_FIELD(LastFreeTime))

} // namespace Game
