#pragma once

#include <string>

#include "engine/base/DateTime.h"
#include "engine/reflect/Reflect.h"

namespace Game {

// One banner of the lobby's rotating banner: how long it stays, its localized picture, what a tap opens
// (`BannerUIControl::BannerType`) and the period the server shows it in.
class BannerData {
public:
    int CarouselTime = 0;
    std::string PictureID;
    int Type = 0;
    std::string _id;
    eng::DateTime StartTime;
    eng::DateTime EndTime;
};
ENG_RECORD(BannerData, ENG_FIELD(CarouselTime), ENG_FIELD(PictureID), ENG_FIELD(Type), ENG_FIELD(_id),
           ENG_FIELD(StartTime), ENG_FIELD(EndTime))

} // namespace Game
