/*
 * Times the resets of a gift-store record by passing LastReset to the shared day rule in
 * NewStoreProduct; the caller supplies the interval, which the record does not hold.
 */
#include "shops/data/CustomStoreRecord.h"

#include "core/TimeHelper.h"
#include "shops/data/NewStoreProduct.h"

namespace Game {

CustomStoreRecord::CustomStoreRecord() : LastReset(TimeHelper::NowTime()) {}

void CustomStoreRecord::Clone(const CustomStoreRecord& inOther) {
    StoreID = inOther.StoreID;
    BuyCount = inOther.BuyCount;
    NextADTime = inOther.NextADTime;
    AccumulateBuyCount = inOther.AccumulateBuyCount;
    LastReset = inOther.LastReset;
}

bool CustomStoreRecord::NeedReset(int inResetInterval) const {
    // Without this check an interval of 0 would put the next reset at midnight of LastReset's own
    // day, already past, and report a reset on every call.
    if (inResetInterval < 1) return false;
    return TimeHelper::NowTime() >= NewStoreProduct::NextResetOf(LastReset, inResetInterval);
}

int CustomStoreRecord::ResetRemainDay(int inResetInterval) const {
    return NewStoreProduct::ResetRemainDayOf(LastReset, inResetInterval);
}

ENG_RECORD_DEFINE(CustomStoreRecord, ENG_FIELD(StoreID), ENG_FIELD(BuyCount), ENG_FIELD(AccumulateBuyCount),
                  ENG_FIELD(IsTriggerOn), ENG_FIELD(NextADTime), ENG_FIELD(LimitEndTime), ENG_FIELD(LastReset))

} // namespace Game
