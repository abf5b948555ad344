#pragma once

#include "engine/reflect/Reflect.h"

namespace Game {

// The server's advert settings, the reply of "SdkHandler.QueryAdMobServerData".
class AdMobServerData {
public:
    int Time = 1;
    // Premium currency paid per advert.
    int Reward = 1;
    // Adverts rewarded per day.
    int MaxCount = 5;
};

ENG_RECORD(AdMobServerData, ENG_FIELD(Time), ENG_FIELD(Reward), ENG_FIELD(MaxCount))

} // namespace Game
