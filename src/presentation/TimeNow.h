#pragma once

#include "engine/core/Time.h"

namespace Game {

// The game clock in seconds, as the float the presentation controls keep their timestamps in.
inline float Now() {
    return static_cast<float>(eng::Time::time());
}

} // namespace Game
