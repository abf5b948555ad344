#pragma once

#include "engine/reflect/Reflect.h"

namespace Game {

// A server-side share setting (the weekday and hour of the share period and its reward); the client keeps the
// record's shape but does not use it.
class FBServerData {
public:
    int DayofWeek = 1;
    int HourofDay = 1;
    int Reward = 1;
};

ENG_RECORD(FBServerData, ENG_FIELD(DayofWeek), ENG_FIELD(HourofDay), ENG_FIELD(Reward))

} // namespace Game
