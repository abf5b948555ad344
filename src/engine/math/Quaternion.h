#pragma once

#include "engine/math/Vector3.h"

namespace eng {

// A rotation as a unit quaternion (x, y, z vector part; w scalar part). The default is the identity.
//
// Conventions: left-handed space (x right, y up, z forward); a positive angle about an axis turns clockwise when
// looking along the axis, so AngleAxis(90, up) * forward == right. Euler angles are in degrees and are applied
// about z first, then x, then y (roll, pitch, yaw in the parent's frame).
//
// Equality is by dot product: two rotations are equal when |dot| > 1 - 1e-6, so q and -q are the same rotation.
struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    static const Quaternion identity;

    // Rotation by Euler angles in degrees (z, then x, then y).
    static Quaternion Euler(float xDegrees, float yDegrees, float zDegrees);
    static Quaternion Euler(Vector3 degrees) { return Euler(degrees.x, degrees.y, degrees.z); }
    // The Euler angles in degrees reproducing this rotation, each in [0, 360). At the poles (pitch of +-90)
    // the roll is reported as 0 and the yaw carries the whole turn.
    Vector3 EulerAngles() const;

    // Rotation of `degrees` about `axis` (need not be unit length; a zero axis gives the identity).
    static Quaternion AngleAxis(float degrees, Vector3 axis);
    // The angle in degrees in [0, 360] and the unit axis of this rotation (the x axis for the identity).
    void ToAngleAxis(float& degrees, Vector3& axis) const;
    // Rotation whose forward (z) points along `forward` and whose up (y) is as close to `up` as possible.
    // A zero forward gives the identity; a forward parallel to up keeps the turn from forward to `forward`.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::up);
    // The shortest rotation turning direction `from` onto direction `to`.
    static Quaternion FromToRotation(Vector3 from, Vector3 to);
    static Quaternion Inverse(Quaternion q);

    static constexpr float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    // Angle in degrees in [0, 180] between two rotations.
    static float Angle(Quaternion a, Quaternion b);
    // Spherical interpolation, t clamped to [0, 1]; takes the shorter way round.
    static Quaternion Slerp(Quaternion a, Quaternion b, float t);
    static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
    // Normalised linear interpolation, t clamped to [0, 1]: cheaper than Slerp, not constant speed.
    static Quaternion Lerp(Quaternion a, Quaternion b, float t);
    // Turns from toward to by at most maxDegreesDelta (a negative value turns away).
    static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta);
    // q scaled to unit length, or the identity when q is (nearly) zero.
    static Quaternion Normalize(Quaternion q);
    Quaternion Normalized() const { return Normalize(*this); }
};

inline constexpr Quaternion Quaternion::identity{0.0f, 0.0f, 0.0f, 1.0f};

// Composition: (a * b) rotates by b first, then by a.
constexpr Quaternion operator*(Quaternion a, Quaternion b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
            a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

// Rotates the vector v by q.
constexpr Vector3 operator*(Quaternion q, Vector3 v) {
    // v' = v + 2w (u x v) + 2 u x (u x v), with u the vector part of q.
    const Vector3 u{q.x, q.y, q.z};
    const Vector3 t = 2.0f * Vector3::Cross(u, v);
    return v + q.w * t + Vector3::Cross(u, t);
}

constexpr bool operator==(Quaternion a, Quaternion b) {
    const float dot = Quaternion::Dot(a, b);
    return (dot < 0.0f ? -dot : dot) > 1.0f - 1e-6f;
}
constexpr bool operator!=(Quaternion a, Quaternion b) {
    return !(a == b);
}

} // namespace eng
