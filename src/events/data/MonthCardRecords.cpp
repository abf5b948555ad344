/*
 * Counts the days left on a month card from its stored times and the game clock; a card with 0
 * days left is not active.
 */
#include "events/data/MonthCardRecords.h"

#include <algorithm>
#include <cstdint>

#include "content/PublicVariableStaticData.h"
#include "core/TimeHelper.h"

namespace Game {

ENG_RECORD_DEFINE(MonthCardData, ENG_FIELD(MonthCard_AllLife_Active), ENG_FIELD(MonthCardActiveTime),
                  ENG_FIELD(MonthCardPaid), ENG_FIELD(MonthCard_IAP_Lv1_EndTime), ENG_FIELD(MonthCard_IAP_Lv2_EndTime))

namespace {

int DaysUntil(eng::DateTime end) {
    // Day numbers are subtracted, not times, so a card ending later today already gives 0. A past
    // end comes out negative and is raised to 0, and the upper bound keeps the cast to int in
    // range.
    const std::int64_t days = TimeHelper::GetDays(end) - TimeHelper::GetDays(TimeHelper::NowTime());
    return static_cast<int>(std::clamp<std::int64_t>(days, 0, INT32_MAX));
}

} // namespace

int MonthCardData::GetActivityDays(MonthCardType inType) const {
    switch (inType) {
    case MonthCardType::MonthCard_Normal:
        // MinValue marks a card that was never activated, so no end day is computed from it.
        if (MonthCardActiveTime == eng::DateTime::MinValue) return 0;
        return DaysUntil(MonthCardActiveTime.AddDays(PublicVariableStaticData::MonthCardDays()));
    case MonthCardType::MonthCard_AllLife:
        return AllLifeDays;
    case MonthCardType::MonthCard_IAP_Lv1:
        return DaysUntil(MonthCard_IAP_Lv1_EndTime);
    case MonthCardType::MonthCard_IAP_Lv2:
        return DaysUntil(MonthCard_IAP_Lv2_EndTime);
    }
    return 0;
}

} // namespace Game
