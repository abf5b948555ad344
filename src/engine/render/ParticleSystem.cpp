/*
 * Tracks a particle effect as a clock and a few flags. Play, Stop, Pause, Clear and Simulate
 * change the flags through ForTree, on this system alone or on the whole tree. Update feeds frame
 * time to Advance, which moves the clock and ends a single pass. The queries derive their answers
 * from the clock, the recorded end of emission and the flags.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace eng {

template <class F> void ParticleSystem::ForTree(bool withChildren, F f) {
    if (!withChildren) {
        f(*this);
        return;
    }
    for (auto* p : gameObject().GetComponentsInChildren<ParticleSystem>(true))
        f(*p);
}

void ParticleSystem::OnEnable() {
    if (playOnAwake) PlaySelf();
}

void ParticleSystem::PlaySelf() {
    // Playing a paused system only resumes it; the elapsed time is kept.
    if (paused_) {
        paused_ = false;
        return;
    }
    if (playing_ && emissionEnd_ < 0) return; // already emitting
    playing_ = true;
    elapsed_ = 0;
    emissionEnd_ = -1;
    cleared_ = false;
}

void ParticleSystem::StopSelf(ParticleStopBehavior behavior) {
    // Only the first end is recorded, so stopping again does not prolong the life of the last
    // particles.
    if (playing_ && emissionEnd_ < 0) emissionEnd_ = std::max(elapsed_, startDelay);
    playing_ = false;
    paused_ = false;
    if (behavior == ParticleStopBehavior::StopEmittingAndClear) cleared_ = true;
}

void ParticleSystem::Play(bool withChildren) {
    ForTree(withChildren, [](ParticleSystem& p) { p.PlaySelf(); });
}

void ParticleSystem::Stop(bool withChildren, ParticleStopBehavior behavior) {
    ForTree(withChildren, [behavior](ParticleSystem& p) { p.StopSelf(behavior); });
}

void ParticleSystem::Pause(bool withChildren) {
    ForTree(withChildren, [](ParticleSystem& p) {
        if (p.playing_) p.paused_ = true;
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForTree(withChildren, [](ParticleSystem& p) { p.cleared_ = true; });
}

void ParticleSystem::Simulate(float seconds, bool withChildren, bool restart) {
    ForTree(withChildren, [seconds, restart](ParticleSystem& p) {
        // Without restart a system whose emission has ended goes on from where it is (its last particles die out).
        if (restart || (!p.playing_ && p.emissionEnd_ < 0)) {
            p.playing_ = true;
            p.elapsed_ = 0;
            p.emissionEnd_ = -1;
            p.cleared_ = false;
        }
        // Calls Advance directly, because Update does nothing while the system is paused.
        p.Advance(seconds);
        p.paused_ = true; // a simulated system holds still until played
    });
}

void ParticleSystem::Advance(float seconds) {
    // Written as a negated comparison so that NaN is rejected along with zero and negative steps.
    if (!(seconds > 0) || !std::isfinite(seconds)) return;
    // Emitting past its single pass: emission ends at delay + duration.
    if (playing_ || emissionEnd_ >= 0) elapsed_ += seconds * simulationSpeed;
    if (playing_ && !loop && emissionEnd_ < 0 && elapsed_ >= startDelay + duration) {
        // Uses the exact end, not the clock, which may have overshot. With delay 1 and duration 5,
        // a step landing on 6.4 still records 6, and a lifetime of 1 keeps the system alive until
        // 7. The clock goes on after this so that those last particles can expire.
        emissionEnd_ = startDelay + duration;
        playing_ = false;
    }
}

void ParticleSystem::Update() {
    if (paused_) return;
    Advance(useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
}

bool ParticleSystem::isEmitting() const {
    return playing_ && !paused_ && emissionEnd_ < 0 && elapsed_ >= startDelay;
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    auto self = [](const ParticleSystem& p) {
        if (p.playing_) return true;
        // The cleared flag counts only once the system is no longer playing, since a playing one
        // has already returned true.
        if (p.cleared_ || p.emissionEnd_ < 0) return false;
        return p.elapsed_ < p.emissionEnd_ + p.startLifetime;
    };
    if (!withChildren) return self(*this);
    for (auto* p : gameObject().GetComponentsInChildren<ParticleSystem>(false))
        if (self(*p)) return true;
    return false;
}

float ParticleSystem::time() const {
    const float t = std::max(0.0f, elapsed_ - startDelay);
    // With duration 5, 12 seconds after the delay reads as 2. The check on duration avoids fmod by
    // zero, which gives NaN.
    if (loop && duration > 0 && emissionEnd_ < 0) return std::fmod(t, duration);
    return std::min(t, duration);
}

} // namespace eng
