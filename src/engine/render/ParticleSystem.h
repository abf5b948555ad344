#pragma once

#include <string_view>

#include "engine/core/Component.h"

namespace eng {

enum class ParticleStopBehavior { StopEmitting, StopEmittingAndClear };

// A particle emitter as a timeline (no particles are simulated): it emits from `startDelay` for `duration`
// seconds (for ever when looping), and the last particles live `startLifetime` seconds after emission ends. It
// runs in scaled time (unscaled when asked) while its object is active, and starts when enabled if playOnAwake.
class ParticleSystem : public Component {
public:
    std::string_view TypeName() const override { return "ParticleSystem"; }

    float duration = 5;
    bool loop = true;
    bool playOnAwake = true;
    float startDelay = 0;
    float startLifetime = 1;
    float simulationSpeed = 1;
    bool useUnscaledTime = false;

    // The "withChildren" forms reach the particle systems of every descendant, inactive ones included.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
    void Pause(bool withChildren = true);
    void Clear(bool withChildren = true);
    // Advances by `seconds` at once (from the start when restart is set or it never played), as if that much time
    // had passed; the system then holds still until played.
    void Simulate(float seconds, bool withChildren = true, bool restart = true);

    // Emitting, or particles left over; with children, true when any active descendant's system is alive.
    bool IsAlive(bool withChildren = true) const;
    bool isPlaying() const { return playing_; }
    bool isPaused() const { return paused_; }
    bool isEmitting() const;
    bool isStopped() const { return !playing_ && !paused_ && !IsAlive(false); }
    // Seconds since Play (the position in the current loop for looping systems).
    float time() const;

    void Update() override;

protected:
    void OnEnable() override;

private:
    void PlaySelf();
    void StopSelf(ParticleStopBehavior behavior);
    void Advance(float seconds);
    template <class F> void ForTree(bool withChildren, F f);

    bool playing_ = false; // started and not stopped (emitting or waiting for its delay)
    bool paused_ = false;
    float elapsed_ = 0;      // since Play
    float emissionEnd_ = -1; // elapsed time when emission stopped, -1 while emitting
    bool cleared_ = false;
};

} // namespace eng
