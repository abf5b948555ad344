/*
 * Works out from a store type's reset rule and its last reset when the next reset falls and
 * whether it is due.
 */
#include "shops/NewStoreReset.h"

#include <algorithm>
#include <cstdint>

#include "core/TimeHelper.h"
#include "shops/ShopResetStaticData.h"

namespace Game {

NewStoreReset::NewStoreReset() : LastReset(TimeHelper::NowTime()) {}

std::shared_ptr<ShopResetStaticData> NewStoreReset::ResetStaticData() const {
    return ShopResetStaticData::GetStaticData(Type);
}

// Counts from the start of the day of LastReset: a reset on the 3rd at 15:00 with an interval of 7
// gives the 10th at 0:00.
eng::DateTime NewStoreReset::NextReset() const {
    const auto rule = ResetStaticData();
    return TimeHelper::FormatTo0000(LastReset).AddDays(rule ? rule->ResetInterval : 0);
}

int NewStoreReset::ResetRemainDay() const {
    const auto rule = ResetStaticData();
    if (!rule || rule->ResetInterval < 1) return 0;
    const std::int64_t days = TimeHelper::GetDays(NextReset()) - TimeHelper::GetDays(TimeHelper::NowTime0000());
    return static_cast<int>(std::max<std::int64_t>(days, 0));
}

bool NewStoreReset::NeedReset() const {
    const auto rule = ResetStaticData();
    // The rule is tested again because ResetRemainDay also returns 0 without a usable rule, which
    // would otherwise read as due.
    return rule && rule->ResetInterval >= 1 && ResetRemainDay() < 1;
}

ENG_RECORD_DEFINE(NewStoreReset, ENG_FIELD(Type), ENG_FIELD(LastReset), ENG_FIELD(ResetCount))

} // namespace Game
