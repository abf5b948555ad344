/*
 * Holds the Vector3 operations that need a length, an angle or a projection. Turning is built in
 * layers: RotateTowards measures the turn with Angle, converts its limit into a fraction and
 * leaves the turn itself to Slerp. Direction and length are handled separately there, and inputs
 * too short to have a direction fall back to straight-line movement. No state is kept; SmoothDamp
 * works on a velocity owned by the caller.
 */
#include "engine/math/Vector3.h"

#include "engine/math/Mathf.h"

#include <algorithm>

namespace eng {

Vector3 Vector3::Normalized() const {
    const float length = Magnitude();
    return length > 1e-5f ? *this / length : zero;
}

float Vector3::Distance(Vector3 a, Vector3 b) {
    return (a - b).Magnitude();
}

Vector3 Vector3::Slerp(Vector3 a, Vector3 b, float t) {
    t = Mathf::Clamp01(t);
    const float lengthA = a.Magnitude();
    const float lengthB = b.Magnitude();
    // A vector this short has no usable direction, so the two are blended in a straight line.
    if (lengthA < 1e-5f || lengthB < 1e-5f) {
        return LerpUnclamped(a, b, t);
    }
    const Vector3 dirA = a / lengthA;
    const Vector3 dirB = b / lengthB;
    const float length = Mathf::LerpUnclamped(lengthA, lengthB, t);
    const float cosine = Mathf::Clamp(Dot(dirA, dirB), -1.0f, 1.0f);
    const float angle = std::acos(cosine) * t;
    // The unit vector perpendicular to dirA in the plane of the turn.
    Vector3 side = dirB - dirA * cosine;
    // The squared length of side is the squared sine of the angle, which vanishes for equal and
    // for opposite directions alike; the sign of cosine tells them apart. For opposite ones the
    // helper axis switches to up when dirA lies close to right, as that cross product would be
    // almost zero.
    if (side.SqrMagnitude() < 1e-12f) {
        if (cosine > 0.0f) {
            return LerpUnclamped(dirA, dirB, t).Normalized() * length;
        }
        // Opposite directions: any perpendicular axis is as good as another.
        side = Cross(dirA, std::fabs(dirA.x) < 0.9f ? right : up);
    }
    // Example: a = (2,0,0), b = (0,0,4), t = 0.5 gives length 3, angle 45 degrees and side
    // (0,0,1), so the result is about (2.12, 0, 2.12).
    side.Normalize();
    return (dirA * std::cos(angle) + side * std::sin(angle)) * length;
}

Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
    const Vector3 delta = target - current;
    const float distance = delta.Magnitude();
    if (distance <= maxDistanceDelta || distance == 0.0f) {
        return target;
    }
    return current + delta / distance * maxDistanceDelta;
}

Vector3 Vector3::RotateTowards(Vector3 current, Vector3 target, float maxRadiansDelta, float maxMagnitudeDelta) {
    const float lengthCurrent = current.Magnitude();
    const float lengthTarget = target.Magnitude();
    const float length = Mathf::MoveTowards(lengthCurrent, lengthTarget, maxMagnitudeDelta);
    if (lengthCurrent < 1e-5f || lengthTarget < 1e-5f) {
        return MoveTowards(current, target, maxMagnitudeDelta);
    }
    // Angle returns degrees, while the limit is in radians.
    const float angle = Angle(current, target) * Mathf::Deg2Rad;
    if (angle <= maxRadiansDelta || angle == 0.0f) {
        return target / lengthTarget * length;
    }
    // The limit becomes a share of the whole turn: 30 degrees allowed out of 90 gives t = 1/3.
    // Unit inputs keep the length out of Slerp, so the separately limited length can be applied
    // last.
    return Slerp(current / lengthCurrent, target / lengthTarget, maxRadiansDelta / angle).Normalized() * length;
}

float Vector3::Angle(Vector3 from, Vector3 to) {
    const float denominator = std::sqrt(from.SqrMagnitude() * to.SqrMagnitude());
    if (denominator < 1e-15f) {
        return 0.0f;
    }
    const float cosine = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(cosine) * Mathf::Rad2Deg;
}

float Vector3::SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    // The cross product points along axis for a positive turn: forward to right about up gives
    // +90. A zero product counts as positive.
    const float sign = Dot(axis, Cross(from, to)) < 0.0f ? -1.0f : 1.0f;
    return Angle(from, to) * sign;
}

Vector3 Vector3::Project(Vector3 v, Vector3 onNormal) {
    const float sqr = onNormal.SqrMagnitude();
    if (sqr < 1e-15f) {
        return zero;
    }
    // Dividing by the squared length lets onNormal have any length: v = (3,4,0) on (0,2,0) gives 8
    // / 4 = 2, hence (0,4,0).
    return onNormal * (Dot(v, onNormal) / sqr);
}

Vector3 Vector3::ProjectOnPlane(Vector3 v, Vector3 planeNormal) {
    // A near-zero normal projects to zero, which leaves v unchanged.
    return v - Project(v, planeNormal);
}

Vector3 Vector3::ClampMagnitude(Vector3 v, float maxLength) {
    const float sqr = v.SqrMagnitude();
    if (sqr > maxLength * maxLength) {
        return v / std::sqrt(sqr) * maxLength;
    }
    return v;
}

Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& currentVelocity, float smoothTime,
                            float deltaTime) {
    // Each axis is damped independently with its own component of currentVelocity.
    return {Mathf::SmoothDamp(current.x, target.x, currentVelocity.x, smoothTime, deltaTime),
            Mathf::SmoothDamp(current.y, target.y, currentVelocity.y, smoothTime, deltaTime),
            Mathf::SmoothDamp(current.z, target.z, currentVelocity.z, smoothTime, deltaTime)};
}

} // namespace eng
