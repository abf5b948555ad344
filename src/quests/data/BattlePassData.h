#pragma once

#include <string>
#include <vector>

#include "engine/reflect/Reflect.h"

namespace Game {

// The account's battle pass of the month: its points and the step scores already claimed on each track.
class BattlePassData {
public:
    static constexpr const char* BattlePassValueKey = "Value";
    static constexpr const char* TimeStringKey = "TimeString";

    std::string AID;
    int Value = 0;
    // The month the data belongs to, as GetTimeString writes it.
    std::string TimeString;
    std::vector<int> MemberRewardRecord;
    std::vector<int> NormalRewardRecord;

    // The game clock's year and month, "_"-joined without leading zeros (July 2019 is "2019_7").
    static std::string GetTimeString();
};

ENG_RECORD(BattlePassData, ENG_FIELD(AID), ENG_FIELD(Value), ENG_FIELD(TimeString), ENG_FIELD(MemberRewardRecord),
           ENG_FIELD(NormalRewardRecord))

} // namespace Game
