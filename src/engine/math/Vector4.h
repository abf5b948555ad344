/*
 * Provides a four-component value type whose arithmetic is mostly constexpr and inline, with only
 * the normalising and distance functions defined elsewhere. Points and directions enter through
 * factories that set w, and XYZ takes the first three components back out. The operators are
 * defined after the struct, and the interpolation functions follow them because their bodies are
 * written with those operators.
 */
#pragma once

#include "engine/math/Vector3.h"

#include <cmath>

namespace eng {

// A 4D vector of floats (homogeneous points, shader parameters). Equality is approximate, as for Vector3.
struct Vector4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    // Only declared here, since the struct is still incomplete; the constexpr definitions follow
    // it.
    static const Vector4 zero;
    static const Vector4 one;

    // With w = 1 a 4x4 affine matrix applies its translation to the point; w = 0 in FromDirection
    // cancels it.
    static constexpr Vector4 FromPoint(Vector3 v) { return {v.x, v.y, v.z, 1.0f}; }
    static constexpr Vector4 FromDirection(Vector3 v) { return {v.x, v.y, v.z, 0.0f}; }
    // Drops w without dividing by it, so a projected point needs its perspective divide first.
    constexpr Vector3 XYZ() const { return {x, y, z}; }

    // There is no range check: an index other than 0, 1 or 2 selects w.
    constexpr float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w)); }
    constexpr float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w)); }

    constexpr float SqrMagnitude() const { return x * x + y * y + z * z + w * w; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    // The unit vector in this direction, or zero when the length is below 1e-5.
    Vector4 Normalized() const;

    static constexpr float Dot(Vector4 a, Vector4 b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    static float Distance(Vector4 a, Vector4 b);
    static constexpr Vector4 LerpUnclamped(Vector4 a, Vector4 b, float t);
    static constexpr Vector4 Lerp(Vector4 a, Vector4 b, float t);
    static constexpr Vector4 Scale(Vector4 a, Vector4 b) { return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w}; }
};

inline constexpr Vector4 Vector4::zero{0.0f, 0.0f, 0.0f, 0.0f};
inline constexpr Vector4 Vector4::one{1.0f, 1.0f, 1.0f, 1.0f};

constexpr Vector4 operator+(Vector4 a, Vector4 b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
}
constexpr Vector4 operator-(Vector4 a, Vector4 b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w};
}
constexpr Vector4 operator-(Vector4 a) {
    return {-a.x, -a.y, -a.z, -a.w};
}
constexpr Vector4 operator*(Vector4 a, float s) {
    return {a.x * s, a.y * s, a.z * s, a.w * s};
}
constexpr Vector4 operator*(float s, Vector4 a) {
    return a * s;
}
constexpr Vector4 operator/(Vector4 a, float s) {
    return {a.x / s, a.y / s, a.z / s, a.w / s};
}
constexpr bool operator==(Vector4 a, Vector4 b) {
    // The limit is on the squared length, so vectors differing by 0.000005 in one component are
    // equal, while a difference of 0.00002 (squared 4e-10) is not.
    return (a - b).SqrMagnitude() < 1e-10f;
}
constexpr bool operator!=(Vector4 a, Vector4 b) {
    return !(a == b);
}

constexpr Vector4 Vector4::LerpUnclamped(Vector4 a, Vector4 b, float t) {
    return a + (b - a) * t;
}

constexpr Vector4 Vector4::Lerp(Vector4 a, Vector4 b, float t) {
    return LerpUnclamped(a, b, t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t));
}

} // namespace eng
