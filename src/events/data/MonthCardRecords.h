#pragma once

#include "engine/base/DateTime.h"
#include "engine/reflect/Reflect.h"

namespace Game {

// The kinds of month card.
enum class MonthCardType : int {
    MonthCard_Normal = 0,
    MonthCard_AllLife = 1,
    MonthCard_IAP_Lv1 = 2,
    MonthCard_IAP_Lv2 = 3
};

// The account's month-card state as the server keeps it.
class MonthCardData {
public:
    // Days the lifetime card counts as left.
    static constexpr int AllLifeDays = 9999;

    bool MonthCard_AllLife_Active = false;
    // When the normal card was last activated.
    eng::DateTime MonthCardActiveTime = eng::DateTime::MinValue;
    // Top-ups counted toward the normal card's activation target.
    float MonthCardPaid = 0;
    eng::DateTime MonthCard_IAP_Lv1_EndTime = eng::DateTime::MinValue;
    eng::DateTime MonthCard_IAP_Lv2_EndTime = eng::DateTime::MinValue;

    // Whole game-clock days from today to the kind's end, at least 0: the normal card ends "MonthCardDays" days
    // after its activation day, the two bought kinds at their end times; the lifetime card gives 9999, another
    // kind 0.
    int GetActivityDays(MonthCardType inType) const;
    bool IsMonthCardActive(MonthCardType inType) const { return GetActivityDays(inType) > 0; }
};
ENG_RECORD_DECLARE(MonthCardData)

// The reply of an activation (no client operation reads it).
class MonthCardActiveResult {
public:
    bool IsActive = false;
};
ENG_RECORD(MonthCardActiveResult, ENG_FIELD(IsActive))

} // namespace Game
