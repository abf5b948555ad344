/*
 * Tests a product's sale window against the game clock, read once so both ends are compared with
 * the same moment. A window that ends before it starts is never on.
 */
#include "shops/CustomStoreProduct.h"

#include "core/TimeHelper.h"

namespace Game {

bool CustomStoreProduct::IsOn() const {
    if (!IsLimitTime) return true;
    const eng::DateTime now = TimeHelper::NowTime();
    return StartTime <= now && now <= EndTime;
}

ENG_RECORD_DEFINE(CustomStoreProduct, ENG_FIELD(StoreID), ENG_FIELD(GroupID), ENG_FIELD(AD_Trigger),
                  ENG_FIELD(ShowLevel), ENG_FIELD(BuyLimit), ENG_FIELD(IsLimitTime), ENG_FIELD(StartTime),
                  ENG_FIELD(EndTime))

} // namespace Game
