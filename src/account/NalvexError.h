#pragma once

#include <string>

#include "engine/reflect/Reflect.h"

namespace Game {

// The portal's error body.
class NalvexError {
public:
    std::string error;
    std::string error_description;
};

ENG_RECORD(NalvexError, ENG_FIELD(error), ENG_FIELD(error_description))

} // namespace Game
