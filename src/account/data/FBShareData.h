#pragma once

#include <string>

#include "engine/base/DateTime.h"
#include "engine/reflect/Reflect.h"

namespace Game {

// The social-network share record: the last share, the last reward, and the moment after which a share is
// rewarded again.
class FBShareData {
public:
    static constexpr const char* DayKey = "Day";

    std::string AID;
    eng::DateTime ShareTime;
    eng::DateTime GetRewardTime;
    eng::DateTime NextTime;
};

ENG_RECORD(FBShareData, ENG_FIELD(AID), ENG_FIELD(ShareTime), ENG_FIELD(GetRewardTime), ENG_FIELD(NextTime))

} // namespace Game
