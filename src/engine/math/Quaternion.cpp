/*
 * Creates, converts and blends rotations held as quaternions, with angles in degrees at the
 * interface. Most methods pass their input or result through Normalize, which turns degenerate
 * values into identity, so bad input tends to end as no rotation instead of NaN. LookRotation,
 * FromToRotation and AngleAxis fall back on one another when directions are parallel or opposite.
 * The blending methods treat q and -q as the same rotation and flip one side to take the shorter
 * arc.
 */
#include "engine/math/Quaternion.h"

#include "engine/math/Mathf.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

// Held as doubles so that the trigonometry runs in double and is rounded to float at the end.
constexpr double kDegToRad = 3.14159265358979323846 / 180.0;
constexpr double kRadToDeg = 180.0 / 3.14159265358979323846;

float WrapDegrees(double degrees) {
    // fmod keeps the sign of its input: -90 stays -90 and the next step makes it 270.
    double wrapped = std::fmod(degrees, 360.0);
    if (wrapped < 0.0) {
        wrapped += 360.0;
    }
    // fmod of a value just below 0 can round up to exactly 360 in float.
    const float result = static_cast<float>(wrapped);
    return result >= 360.0f ? 0.0f : result;
}

// The rotation whose matrix has the given orthonormal columns (right, up, forward).
Quaternion FromBasis(Vector3 r, Vector3 u, Vector3 f) {
    const float m00 = r.x, m01 = u.x, m02 = f.x;
    const float m10 = r.y, m11 = u.y, m12 = f.y;
    const float m20 = r.z, m21 = u.z, m22 = f.z;
    const float trace = m00 + m11 + m22;
    Quaternion q;
    // Each branch takes the root of a quantity equal to four times one squared component, so s is
    // 4 times that component. Choosing a large one keeps the divisions away from 0. Half a turn
    // about y has trace -1 and m11 = 1, which gives s = 4 and y = 1.
    if (trace > 0.0f) {
        const float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        const float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        const float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        const float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return Quaternion::Normalize(q);
}

} // namespace

// A vector is turned about z first, then x, then y. Swapping the order here would break the match
// with EulerAngles.
Quaternion Quaternion::Euler(float xDegrees, float yDegrees, float zDegrees) {
    const double hx = xDegrees * kDegToRad * 0.5;
    const double hy = yDegrees * kDegToRad * 0.5;
    const double hz = zDegrees * kDegToRad * 0.5;
    const double sx = std::sin(hx), cx = std::cos(hx);
    const double sy = std::sin(hy), cy = std::cos(hy);
    const double sz = std::sin(hz), cz = std::cos(hz);
    // qy * qx * qz, expanded.
    return {static_cast<float>(cy * sx * cz + sy * cx * sz), static_cast<float>(sy * cx * cz - cy * sx * sz),
            static_cast<float>(cy * cx * sz - sy * sx * cz), static_cast<float>(cy * cx * cz + sy * sx * sz)};
}

// Pitch is found within -90 to 90, so other angles may come back for the same rotation: Euler(100,
// 0, 0) reads as about (80, 180, 180).
Vector3 Quaternion::EulerAngles() const {
    const Quaternion q = Normalize(*this);
    const double qx = q.x, qy = q.y, qz = q.z, qw = q.w;
    // Elements of the rotation matrix R = Ry * Rx * Rz.
    const double m12 = 2.0 * (qy * qz - qw * qx);
    const double m02 = 2.0 * (qx * qz + qw * qy);
    const double m22 = 1.0 - 2.0 * (qx * qx + qy * qy);
    const double m10 = 2.0 * (qx * qy + qw * qz);
    const double m11 = 1.0 - 2.0 * (qx * qx + qz * qz);
    // Rounding can push the value slightly past 1, where asin returns NaN.
    const double sinPitch = std::clamp(-m12, -1.0, 1.0);
    const double pitch = std::asin(sinPitch);
    double yaw = 0.0;
    double roll = 0.0;
    if (std::fabs(sinPitch) < 0.9999995) {
        // Both arguments carry the factor cos(pitch), which is positive here and cancels in atan2.
        yaw = std::atan2(m02, m22);
        roll = std::atan2(m10, m11);
    } else {
        // Gimbal lock: yaw and roll turn about the same axis; put it all in the yaw.
        const double m00 = 1.0 - 2.0 * (qy * qy + qz * qz);
        const double m20 = 2.0 * (qx * qz - qw * qy);
        // Roll stays 0. At pitch 90 only yaw minus roll can be recovered, so Euler(90, 30, 10)
        // reads back as about (90, 20, 0).
        yaw = std::atan2(-m20, m00);
    }
    return {WrapDegrees(pitch * kRadToDeg), WrapDegrees(yaw * kRadToDeg), WrapDegrees(roll * kRadToDeg)};
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    const Vector3 unit = axis.Normalized();
    if (unit == Vector3::zero) {
        return identity;
    }
    const double half = degrees * kDegToRad * 0.5;
    const float s = static_cast<float>(std::sin(half));
    return {unit.x * s, unit.y * s, unit.z * s, static_cast<float>(std::cos(half))};
}

// The angle lies in 0 to 360 and is not reduced to the shorter way: a w of -0.7071 gives 270.
void Quaternion::ToAngleAxis(float& degrees, Vector3& axis) const {
    const Quaternion q = Normalize(*this);
    const double cosHalf = std::clamp(static_cast<double>(q.w), -1.0, 1.0);
    degrees = static_cast<float>(2.0 * std::acos(cosHalf) * kRadToDeg);
    const double s = std::sqrt(1.0 - cosHalf * cosHalf);
    // Near no turn or a full turn the axis is undefined and dividing by s would only magnify
    // noise, so a fixed axis stands in.
    if (s < 1e-6) {
        axis = Vector3::right;
    } else {
        axis = Vector3{static_cast<float>(q.x / s), static_cast<float>(q.y / s), static_cast<float>(q.z / s)};
    }
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    const Vector3 f = forward.Normalized();
    if (f == Vector3::zero) {
        return identity;
    }
    const Vector3 r = Vector3::Cross(up, f).Normalized();
    // The cross product vanishes when up is zero or parallel to forward, which leaves the roll
    // open.
    if (r == Vector3::zero) {
        return FromToRotation(Vector3::forward, f);
    }
    // f and r are perpendicular unit vectors, so their cross product is already unit length. It
    // replaces the given up, which need not be perpendicular to forward.
    return FromBasis(r, Vector3::Cross(f, r), f);
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
    const Vector3 a = from.Normalized();
    const Vector3 b = to.Normalized();
    if (a == Vector3::zero || b == Vector3::zero) {
        return identity;
    }
    const float dot = Vector3::Dot(a, b);
    if (dot < -0.999999f) {
        // Opposite directions: half a turn about any axis perpendicular to from.
        Vector3 axis = Vector3::Cross(Vector3::right, a);
        if (axis.SqrMagnitude() < 1e-6f) {
            axis = Vector3::Cross(Vector3::up, a);
        }
        return AngleAxis(180.0f, axis);
    }
    const Vector3 c = Vector3::Cross(a, b);
    // The cross product has length sin(angle) and w is 1 + cos(angle); their ratio is the tangent
    // of half the angle, so normalizing gives the half-angle form without trigonometry. Both
    // shrink to 0 for opposite directions, hence the branch above.
    return Normalize({c.x, c.y, c.z, 1.0f + dot});
}

// Dividing the conjugate by the squared length also inverts non-unit input: (0, 0, 0, 2) gives w =
// 0.5.
Quaternion Quaternion::Inverse(Quaternion q) {
    const float norm = Dot(q, q);
    if (norm < 1e-20f) {
        return identity;
    }
    return {-q.x / norm, -q.y / norm, -q.z / norm, q.w / norm};
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    const float dot = std::min(std::fabs(Dot(Normalize(a), Normalize(b))), 1.0f);
    // acos is steep near 1, so angles below about 0.16 degrees count as 0. RotateTowards relies on
    // that exact 0.
    return dot > 1.0f - 1e-6f ? 0.0f : static_cast<float>(std::acos(dot) * 2.0 * kRadToDeg);
}

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
    a = Normalize(a);
    b = Normalize(b);
    double dot = Dot(a, b);
    if (dot < 0.0) {
        b = {-b.x, -b.y, -b.z, -b.w};
        dot = -dot;
    }
    double wa = 1.0 - t;
    double wb = t;
    // For nearly equal rotations sinTheta approaches 0, so the linear weights set above are kept.
    if (dot < 0.9995) {
        const double theta = std::acos(std::min(dot, 1.0));
        const double sinTheta = std::sin(theta);
        wa = std::sin((1.0 - t) * theta) / sinTheta;
        wb = std::sin(t * theta) / sinTheta;
    }
    return Normalize({static_cast<float>(wa * a.x + wb * b.x), static_cast<float>(wa * a.y + wb * b.y),
                      static_cast<float>(wa * a.z + wb * b.z), static_cast<float>(wa * a.w + wb * b.w)});
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

// Unlike Slerp, the inputs are blended as given, so a longer quaternion pulls the result towards
// itself. The turning speed varies slightly over t.
Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) {
    t = Mathf::Clamp01(t);
    const float sign = Dot(a, b) < 0.0f ? -1.0f : 1.0f;
    const float wa = 1.0f - t;
    const float wb = t * sign;
    return Normalize({wa * a.x + wb * b.x, wa * a.y + wb * b.y, wa * a.z + wb * b.z, wa * a.w + wb * b.w});
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta) {
    const float angle = Angle(from, to);
    // Covers the division by angle below and lands exactly on the target.
    if (angle == 0.0f) {
        return Normalize(to);
    }
    // With 90 degrees to go and a limit of 30, t is 1/3. Only the upper end is capped, so a
    // negative limit turns away from the target.
    return SlerpUnclamped(from, to, std::min(1.0f, maxDegreesDelta / angle));
}

Quaternion Quaternion::Normalize(Quaternion q) {
    const float length = std::sqrt(Dot(q, q));
    // NaN passes the first comparison as false, so the finite check is what catches it.
    if (length < 1e-10f || !std::isfinite(length)) {
        return identity;
    }
    return {q.x / length, q.y / length, q.z / length, q.w / length};
}

} // namespace eng
