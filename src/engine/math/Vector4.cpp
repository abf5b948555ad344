/*
 * Holds the Vector4 operations that need a square root: unit scaling and distance.
 */
#include "engine/math/Vector4.h"

namespace eng {

Vector4 Vector4::Normalized() const {
    const float length = Magnitude();
    return length > 1e-5f ? *this / length : zero;
}

float Vector4::Distance(Vector4 a, Vector4 b) {
    return (a - b).Magnitude();
}

} // namespace eng
