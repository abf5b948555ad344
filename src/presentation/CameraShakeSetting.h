#pragma once

#include "engine/math/Vector3.h"
#include "engine/reflect/Reflect.h"

namespace Battle {

// A shake set by designers on effect templates and periodic shakers: the offset vector, its frequency (radians per
// second) and its length in seconds (0: no shake).
struct CameraShakeSetting {
    eng::Vector3 Vector{0.5f, 0.5f, 0.5f};
    float Frequency = 80;
    float ShakePeriod = 0;
};
ENG_RECORD(CameraShakeSetting, ENG_FIELD(Vector), ENG_FIELD(Frequency), ENG_FIELD(ShakePeriod))

} // namespace Battle

namespace Game {
using Battle::CameraShakeSetting;
} // namespace Game
