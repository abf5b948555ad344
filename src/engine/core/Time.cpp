/*
 * Serves the frame times by two routes: a pointer that Time::time() reads inline, and State(),
 * which asks for the current engine on each call. The setters write through State() straight into
 * the engine's own state, after limiting values that must not go below a minimum.
 */
#include "engine/core/Time.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace eng {

namespace {
const TimeState kNoTime{};
} // namespace

namespace detail {
// Starts at the idle state and returns to it on null, so that inline reads need no null test.
const TimeState* g_currentTime = &kNoTime;
void SetCurrentTimeState(const TimeState* state) {
    g_currentTime = state ? state : &kNoTime;
}
} // namespace detail

namespace {
TimeState& State() {
    static TimeState none;
    if (auto* e = Engine::TryCurrent()) return e->time();
    // Reset on each call, so that a write made while no engine runs does not last: after
    // SetTimeScale(0), timeScale() still reads 1.
    none = TimeState{};
    return none;
}
} // namespace

float Time::deltaTime() {
    return State().deltaTime;
}
double Time::unscaledTime() {
    return State().unscaledTime;
}
float Time::unscaledDeltaTime() {
    return State().unscaledDeltaTime;
}
double Time::realtimeSinceStartup() {
    // Read from the clock itself, not the frame state, so it can move on within a frame.
    if (auto* e = Engine::TryCurrent()) return e->clock().RealSeconds();
    return 0;
}
std::int64_t Time::frameCount() {
    return State().frameCount;
}
float Time::timeScale() {
    return State().timeScale;
}
void Time::SetTimeScale(float scale) {
    State().timeScale = std::max(0.0f, scale);
}
float Time::fixedDeltaTime() {
    return State().fixedDeltaTime;
}
void Time::SetFixedDeltaTime(float step) {
    // The step stays above zero: 0 or a negative value becomes 0.0001.
    State().fixedDeltaTime = std::max(0.0001f, step);
}
double Time::fixedTime() {
    return State().fixedTime;
}
int Time::targetFrameRate() {
    return State().targetFrameRate;
}
void Time::SetTargetFrameRate(int fps) {
    State().targetFrameRate = fps;
}
double Time::timeSinceLevelLoad() {
    return State().time - State().sceneLoadTime;
}

} // namespace eng
