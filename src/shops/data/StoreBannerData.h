#pragma once

#include <string>

#include "engine/base/DateTime.h"
#include "engine/reflect/Reflect.h"

namespace Game {

// A shop banner: its language, summon-banner kind, showing window and picture (Base64 text).
class StoreBannerData {
public:
    std::string _id;
    std::string Lang;
    std::string Type = "Normal";
    bool IsForever = true;
    eng::DateTime StartTime;
    eng::DateTime EndTime;
    std::string BannerBase64;

    // Forever, or StartTime <= now < EndTime on the game clock.
    bool IsShow() const;
};

ENG_RECORD_DECLARE(StoreBannerData)

} // namespace Game
