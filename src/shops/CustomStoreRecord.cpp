/*
 * Carries a product's purchase counts and works out when they are due for a reset, counting in
 * whole days from the day of LastReset.
 */
#include "shops/CustomStoreRecord.h"

#include <algorithm>
#include <cstdint>

#include "core/TimeHelper.h"

namespace Game {

// Starting from now keeps a new record from being due at once.
CustomStoreRecord::CustomStoreRecord() : LastReset(TimeHelper::NowTime()) {}

// The trigger mark and the offer's end are not copied.
void CustomStoreRecord::Clone(const CustomStoreRecord& inOther) {
    StoreID = inOther.StoreID;
    BuyCount = inOther.BuyCount;
    NextADTime = inOther.NextADTime;
    AccumulateBuyCount = inOther.AccumulateBuyCount;
    LastReset = inOther.LastReset;
}

bool CustomStoreRecord::NeedReset(int inResetInterval) const {
    if (inResetInterval < 1) return false;
    // With an interval of 3, a reset on the 10th at 18:00 is due from 0:00 on the 13th.
    return TimeHelper::NowTime() >= TimeHelper::FormatTo0000(LastReset).AddDays(inResetInterval);
}

int CustomStoreRecord::ResetRemainDay(int inResetInterval) const {
    if (inResetInterval < 1) return 0;
    const std::int64_t days = TimeHelper::GetDays(TimeHelper::FormatTo0000(LastReset).AddDays(inResetInterval)) -
                              TimeHelper::GetDays(TimeHelper::NowTime0000());
    // An overdue reset would give a negative count, so it is raised to 0.
    return static_cast<int>(std::max<std::int64_t>(days, 0));
}

ENG_RECORD_DEFINE(CustomStoreRecord, ENG_FIELD(StoreID), ENG_FIELD(BuyCount), ENG_FIELD(AccumulateBuyCount),
                  ENG_FIELD(IsTriggerOn), ENG_FIELD(NextADTime), ENG_FIELD(LimitEndTime), ENG_FIELD(LastReset))

} // namespace Game
