#pragma once

#include <string>
#include <vector>

#include "engine/reflect/Reflect.h"

namespace Game {

// The battle-pass record; Value is the battle-pass points, the two lists the tier targets already claimed.
class BattlePassData {
public:
    std::string _id;
    int Value = 0;
    std::string AID;
    // The month the data belongs to, as year "_" month.
    std::string TimeString;
    std::vector<int> MemberRewardRecord;
    std::vector<int> NormalRewardRecord;
};

ENG_RECORD(BattlePassData, ENG_FIELD(_id), ENG_FIELD(Value), ENG_FIELD(AID), ENG_FIELD(TimeString),
           ENG_FIELD(MemberRewardRecord), ENG_FIELD(NormalRewardRecord))

} // namespace Game
