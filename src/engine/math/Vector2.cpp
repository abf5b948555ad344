/*
 * Holds the Vector2 operations built on a length or an angle, guarding their divisions against
 * zero-length input.
 */
#include "engine/math/Vector2.h"

#include "engine/math/Mathf.h"

namespace eng {

Vector2 Vector2::Normalized() const {
    const float length = Magnitude();
    return length > 1e-5f ? *this / length : zero;
}

float Vector2::Distance(Vector2 a, Vector2 b) {
    return (a - b).Magnitude();
}

Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) {
    const Vector2 delta = target - current;
    const float distance = delta.Magnitude();
    // The zero test matters for a negative maxDistanceDelta: coincident points then fail the first
    // test and would divide 0 by 0.
    if (distance <= maxDistanceDelta || distance == 0.0f) {
        return target;
    }
    return current + delta / distance * maxDistanceDelta;
}

float Vector2::Angle(Vector2 from, Vector2 to) {
    const float denominator = std::sqrt(from.SqrMagnitude() * to.SqrMagnitude());
    if (denominator < 1e-15f) {
        return 0.0f;
    }
    // Rounding can push the quotient just past 1, where acos returns NaN.
    const float cosine = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(cosine) * Mathf::Rad2Deg;
}

float Vector2::SignedAngle(Vector2 from, Vector2 to) {
    // The 2D cross product gives the side: (1,0) to (0,1) yields 1, hence +90; opposite vectors
    // yield +180.
    const float sign = from.x * to.y - from.y * to.x < 0.0f ? -1.0f : 1.0f;
    return Angle(from, to) * sign;
}

Vector2 Vector2::ClampMagnitude(Vector2 v, float maxLength) {
    const float sqr = v.SqrMagnitude();
    if (sqr > maxLength * maxLength) {
        return v / std::sqrt(sqr) * maxLength;
    }
    return v;
}

} // namespace eng
