#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/reflect/Reflect.h"
#include "items/data/ItemData.h"

namespace Game {

// The daily rewarded-advert record, the reply of "SdkHandler.QueryAdMob" and "SdkHandler.UpdateAdMob".
class AdMobData {
public:
    static constexpr const char* DayKey = "Day";

    std::string _id;
    std::string Day;
    // Adverts rewarded that day.
    int Count = 0;
    std::vector<std::shared_ptr<ItemData>> Reward;
};

ENG_RECORD(AdMobData, ENG_FIELD(_id), ENG_FIELD(Day), ENG_FIELD(Count), ENG_FIELD(Reward))

} // namespace Game
