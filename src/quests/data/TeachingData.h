#pragma once

#include <string>

#include "engine/reflect/Reflect.h"

namespace Game {

// The tutorial record; Progress is the tutorial progress text.
class TeachingData {
public:
    std::string Progress;
};

ENG_RECORD(TeachingData, ENG_FIELD(Progress))

} // namespace Game
