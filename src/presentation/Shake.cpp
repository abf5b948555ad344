/*
 * Moves a caller-owned shake on by one frame, changing its state in place.
 */
#include "presentation/Shake.h"

#include <cmath>

namespace Game {

eng::Vector3 StepShake(eng::Vector3& vector, float& frequency, float& period, float& remaining, float dt) {
    if (remaining <= 0) return eng::Vector3::zero;
    remaining -= dt;
    float a = std::sin(remaining * frequency);
    // With 0.25 s left the sine is quartered, so the motion fades out.
    if (remaining < 1) a *= remaining;
    const eng::Vector3 offset = vector * a;
    if (remaining <= 0) {
        vector = eng::Vector3::zero;
        frequency = 0;
        period = 0;
    }
    return offset;
}

} // namespace Game
