#pragma once

#include <cstdint>
#include <string>

#include "engine/base/DateTime.h"
#include "engine/reflect/Reflect.h"

namespace Game {

// The server's record of a regenerating item (battle points).
class RecoverItemData {
public:
    std::string AID;
    std::string _StaticID;
    int Count = 0;
    eng::DateTime LastAddTime = *eng::DateTime::FromYMDHMS(1990, 1, 1);

    // Credits the point that came when a whole period has passed since LastAddTime (one at most, so that a long
    // absence catches up one call at a time) and returns the seconds left to the next point. Call it only while
    // the stock is below its maximum and with a period above 0.
    std::int64_t CreditByTime(const eng::DateTime& now, std::int64_t periodSeconds) {
        std::int64_t remaining = periodSeconds - static_cast<std::int64_t>((now - LastAddTime).TotalSeconds());
        if (remaining <= 0) {
            LastAddTime = LastAddTime.AddSeconds(static_cast<double>(periodSeconds));
            Count += 1;
            remaining += periodSeconds;
        }
        return remaining;
    }
};

ENG_RECORD(RecoverItemData, ENG_FIELD(AID), ENG_FIELD(_StaticID), ENG_FIELD(Count), ENG_FIELD(LastAddTime))

} // namespace Game
