#pragma once

#include <cstdint>

namespace eng {

// The frame's times, kept by the engine.
struct TimeState {
    double time = 0;         // scaled seconds since start
    float deltaTime = 0;     // scaled delta of this frame (the fixed step inside fixed updates)
    double unscaledTime = 0; // seconds since start, unaffected by the time scale
    float unscaledDeltaTime = 0;
    double realtimeSinceStartup = 0; // read from the clock
    std::int64_t frameCount = 0;
    float timeScale = 1;
    float fixedDeltaTime = 0.02f;
    double fixedTime = 0;
    std::int64_t fixedStepCount = 0;
    float maximumDeltaTime = 1.0f / 3.0f;
    int targetFrameRate = -1;
    bool inFixedTimeStep = false;
    double sceneLoadTime = 0;
};

namespace detail {
// The current engine's times, or a state of zeros when no engine runs; never null. The engine sets it
// when it becomes current and when it ends, so that the time read on every hit is inline.
extern const TimeState* g_currentTime;
void SetCurrentTimeState(const TimeState* state);
} // namespace detail

// Read access to the running engine's times (zeros when no engine runs).
class Time {
public:
    static double time() { return detail::g_currentTime->time; }
    static float deltaTime();
    static double unscaledTime();
    static float unscaledDeltaTime();
    static double realtimeSinceStartup();
    static std::int64_t frameCount();
    static float timeScale();
    // 0 pauses scaled time and game-time waits; real-time waits and unscaled deltas go on.
    static void SetTimeScale(float scale);
    static float fixedDeltaTime();
    static void SetFixedDeltaTime(float step);
    static double fixedTime();
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);
    static double timeSinceLevelLoad();
};

} // namespace eng
