/*
 * Applies NewStoreProduct's day rule to a shop's manual-reset count, with the interval taken from
 * the reset rule found by Type.
 */
#include "shops/data/NewStoreReset.h"

#include "core/TimeHelper.h"
#include "shops/data/NewStoreProduct.h"
#include "shops/data/ShopResetStaticData.h"

namespace Game {

NewStoreReset::NewStoreReset() : LastReset(TimeHelper::NowTime()) {}

std::shared_ptr<ShopResetStaticData> NewStoreReset::ResetStaticData() const {
    return ShopResetStaticData::GetStaticData(Type);
}

eng::DateTime NewStoreReset::NextReset() const {
    const auto rule = ResetStaticData();
    // Without a rule this is midnight of LastReset's own day, so a past time here does not by
    // itself mean that a reset is due; NeedReset checks the rule first.
    return NewStoreProduct::NextResetOf(LastReset, rule ? rule->ResetInterval : 0);
}

int NewStoreReset::ResetRemainDay() const {
    const auto rule = ResetStaticData();
    return rule ? NewStoreProduct::ResetRemainDayOf(LastReset, rule->ResetInterval) : 0;
}

bool NewStoreReset::NeedReset() const {
    const auto rule = ResetStaticData();
    return rule && rule->ResetInterval >= 1 && ResetRemainDay() < 1;
}

ENG_RECORD_DEFINE(NewStoreReset, ENG_FIELD(Type), ENG_FIELD(LastReset), ENG_FIELD(ResetCount))

} // namespace Game
