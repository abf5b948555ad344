/*
 * Judges a play record against its activity's table row. The row is looked up on each call, so a
 * count or weekday merged from the server applies at once; without a row the tests fail and the
 * price is 0.
 */
#include "activities/data/ActivityData.h"

#include <vector>

#include "activities/data/ActivityStaticData.h"

namespace Game {

std::shared_ptr<Game::ActivityStaticData> ActivityData::ActivityStaticData() const {
    return Game::ActivityStaticData::GetStaticData(Activity);
}

bool ActivityData::CheckCount() const {
    const auto row = ActivityStaticData();
    return row && (row->IsUnLimitCount() || Count < row->Count);
}

bool ActivityData::Check() const {
    const auto row = ActivityStaticData();
    return row && CheckCount() && row->IsInTime();
}

bool ActivityData::CheckCanReset() const {
    const auto row = ActivityStaticData();
    return row && RetryCount >= 0 && RetryCount < static_cast<int>(row->ResetGoldCosts().size());
}

// With prices "50-100", RetryCount 1 gives 100 and RetryCount 2 gives 0.
int ActivityData::GetResetCost() const {
    const auto row = ActivityStaticData();
    if (!row || RetryCount < 0) return 0;
    const std::vector<int> prices = row->ResetGoldCosts();
    return RetryCount < static_cast<int>(prices.size()) ? prices[static_cast<std::size_t>(RetryCount)] : 0;
}

ENG_RECORD_DEFINE(ActivityData, ENG_FIELD(Activity), ENG_FIELD(Count), ENG_FIELD(RetryCount), ENG_FIELD(Time))

} // namespace Game
