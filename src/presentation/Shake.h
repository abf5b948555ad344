#pragma once

#include "engine/math/Vector3.h"

namespace Game {

// One frame of a running shake, shared by every shaking camera and object: the remaining time drops by dt and the
// offset is vector x sin(remaining x frequency), scaled down by the remaining time in the last second. When the
// time has run out the shake is cleared (vector zero, frequency 0, period 0). Nothing while no time remains.
eng::Vector3 StepShake(eng::Vector3& vector, float& frequency, float& period, float& remaining, float dt);

} // namespace Game
