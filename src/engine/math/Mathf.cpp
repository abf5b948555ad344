/*
 * Eases, wraps and rounds single floats. The angle methods rest on Repeat, which brings a
 * difference into one turn before it is shifted to the shorter way round. The int conversions
 * round first and then pass through SaturateToInt, because casting an out-of-range value to int is
 * undefined. Nothing is stored between calls; SmoothDamp keeps its velocity in the caller's
 * variable.
 */
#include "engine/math/Mathf.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

int SaturateToInt(double value) {
    // NaN fails both range comparisons below, so it has to be caught before the cast.
    if (std::isnan(value)) {
        return 0;
    }
    if (value >= static_cast<double>(std::numeric_limits<int>::max())) {
        return std::numeric_limits<int>::max();
    }
    if (value <= static_cast<double>(std::numeric_limits<int>::min())) {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(value);
}

double RoundHalfEven(double value) {
    const double floor = std::floor(value);
    const double fraction = value - floor;
    if (fraction < 0.5) {
        return floor;
    }
    if (fraction > 0.5) {
        return floor + 1.0;
    }
    // An exact tie goes to the even neighbour: 2.5 has floor 2 and stays there, 3.5 has floor 3
    // and becomes 4.
    return std::fmod(floor, 2.0) == 0.0 ? floor : floor + 1.0;
}

} // namespace

float Mathf::MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) {
        return target;
    }
    return current + Sign(target - current) * maxDelta;
}

float Mathf::LerpAngle(float a, float b, float t) {
    float delta = Repeat(b - a, 360.0f);
    if (delta > 180.0f) {
        delta -= 360.0f;
    }
    return a + delta * Clamp01(t);
}

// From 350 towards 10 by 5, delta is 20 and the result is 355. The result is not wrapped: 358
// towards 10 by 5 gives 363.
float Mathf::MoveTowardsAngle(float current, float target, float maxDelta) {
    const float delta = DeltaAngle(current, target);
    if (-maxDelta < delta && delta < maxDelta) {
        return target;
    }
    return MoveTowards(current, current + delta, maxDelta);
}

float Mathf::SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}

// When both values are 0 the relative part is 0 too, and the strict comparison would fail without
// the Epsilon term.
bool Mathf::Approximately(float a, float b) {
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
}

float Mathf::Repeat(float value, float length) {
    if (length == 0.0f) {
        return 0.0f;
    }
    return Clamp(value - std::floor(value / length) * length, 0.0f, length);
}

// With length 3, a value of 4 lies within the period of 6 and folds back to 2.
float Mathf::PingPong(float value, float length) {
    value = Repeat(value, length * 2.0f);
    return length - std::fabs(value - length);
}

float Mathf::DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    if (delta > 180.0f) {
        delta -= 360.0f;
    }
    return delta;
}

float Mathf::SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float deltaTime,
                        float maxSpeed) {
    if (deltaTime <= 0.0f) {
        return current;
    }
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // A cheap, accurate stand-in for exp(-x) over the range a frame can reach.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    // The speed limit works by shortening the gap, which moves target, so the real one is kept for
    // the overshoot test.
    const float originalTarget = target;
    const float maxChange = maxSpeed * smoothTime;
    const float change = Clamp(current - target, -maxChange, maxChange);
    target = current - change;
    const float temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // Never overshoot the original target.
    if ((originalTarget - current > 0.0f) == (output > originalTarget)) {
        output = originalTarget;
        // Leftover velocity would carry the next call past the target.
        currentVelocity = 0.0f;
    }
    return output;
}

float Mathf::Round(float value) {
    if (!std::isfinite(value)) {
        return value;
    }
    return static_cast<float>(std::copysign(RoundHalfEven(value), static_cast<double>(value)));
}

int Mathf::RoundToInt(float value) {
    return std::isfinite(value) ? SaturateToInt(RoundHalfEven(value)) : SaturateToInt(value);
}

int Mathf::FloorToInt(float value) {
    return SaturateToInt(std::floor(static_cast<double>(value)));
}

int Mathf::CeilToInt(float value) {
    return SaturateToInt(std::ceil(static_cast<double>(value)));
}

int Mathf::TruncateToInt(float value) {
    return SaturateToInt(std::trunc(static_cast<double>(value)));
}

} // namespace eng
