#pragma once

#include <string>

#include "engine/reflect/Reflect.h"

namespace Game {

// A per-account activity count record, held in the account record as the login reply gives it.
class ActivityData {
public:
    std::string _id;
    int Count = 0;
};

ENG_RECORD(ActivityData, ENG_FIELD(_id), ENG_FIELD(Count))

} // namespace Game
