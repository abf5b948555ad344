#pragma once

#include <string>

#include "engine/reflect/Reflect.h"

namespace Game {

// The account's star-chart record (AccountData.StarInfo); DKP holds the star-chart points.
class StarInfo {
public:
    std::string _id;
    int DKP = 0;
};

ENG_RECORD(StarInfo, ENG_FIELD(_id), ENG_FIELD(DKP))

} // namespace Game
