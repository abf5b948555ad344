#pragma once

#include <cstdint>
#include <limits>

namespace eng {

// Scalar helpers for game maths, all in single precision.
class Mathf {
public:
    Mathf() = delete;

    static constexpr float PI = 3.14159265358979f;
    static constexpr float Deg2Rad = PI / 180.0f;
    static constexpr float Rad2Deg = 180.0f / PI;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    static constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();
    // The smallest positive float (a denormal), used as the floor of Approximately's tolerance.
    static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();

    static constexpr float Clamp(float value, float min, float max) {
        return value < min ? min : (value > max ? max : value);
    }
    static constexpr int Clamp(int value, int min, int max) { return value < min ? min : (value > max ? max : value); }
    // A 64-bit count or sum cut to the int range at its nearest bound (never wrapped).
    static constexpr int ClampToInt(std::int64_t value) {
        return value < std::numeric_limits<int>::min()
                   ? std::numeric_limits<int>::min()
                   : (value > std::numeric_limits<int>::max() ? std::numeric_limits<int>::max()
                                                              : static_cast<int>(value));
    }
    static constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

    static constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    static constexpr float Lerp(float a, float b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }
    // Where value lies between a and b, clamped to [0, 1]; 0 when a == b.
    static constexpr float InverseLerp(float a, float b, float value) {
        return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
    }
    static float MoveTowards(float current, float target, float maxDelta);
    // Like Lerp, but interpolates through the shorter way round the circle (degrees).
    static float LerpAngle(float a, float b, float t);
    static float MoveTowardsAngle(float current, float target, float maxDelta);
    static float SmoothStep(float from, float to, float t);

    // Relative comparison with a tolerance of 1e-6 of the larger magnitude.
    static bool Approximately(float a, float b);

    // value wrapped into [0, length).
    static float Repeat(float value, float length);
    // value bounced back and forth between 0 and length.
    static float PingPong(float value, float length);
    // Shortest signed difference from current to target in degrees, in (-180, 180].
    static float DeltaAngle(float current, float target);

    // Critically damped approach of current to target; currentVelocity is carried between calls.
    // A deltaTime of 0 returns current unchanged.
    static float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float deltaTime,
                            float maxSpeed = Infinity);

    // Round half to even ("banker's rounding"): 0.5 -> 0, 1.5 -> 2, 2.5 -> 2, -0.5 -> -0.
    static float Round(float value);
    // The integer conversions saturate at the int range; NaN gives 0.
    static int RoundToInt(float value);
    static int FloorToInt(float value);
    static int CeilToInt(float value);
    // Truncation toward zero.
    static int TruncateToInt(float value);
    // 1 for zero and positive values, -1 for negative ones (zero counts as positive).
    static constexpr float Sign(float value) { return value >= 0.0f ? 1.0f : -1.0f; }
    static constexpr bool IsPowerOfTwo(int value) { return value > 0 && (value & (value - 1)) == 0; }
};

} // namespace eng
