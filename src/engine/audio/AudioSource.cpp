/*
 * Tracks playback as flags and clocks: Play, Pause and Stop set them, and Update advances them by
 * the frame's delta time. The main clip moves time_ forward once delay_ has run out, while each
 * one-shot counts down its own remaining seconds. Both share the source's pause and pitch.
 * Starting either needs an active, enabled source, and disabling the source clears both.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioListener.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace eng {

void AudioSource::OnEnable() {
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::Play(float delaySeconds) {
    if (!clip) {
        log::Warning("audio source on \"{}\": no clip to play", gameObject().name());
        return;
    }
    if (!isActiveAndEnabled()) {
        log::Warning("audio source on \"{}\": cannot play while inactive", gameObject().name());
        return;
    }
    playing_ = true;
    paused_ = false;
    time_ = 0;
    delay_ = std::isfinite(delaySeconds) ? std::max(0.0f, delaySeconds) : 0.0f;
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale) {
    if (!oneShot) {
        log::Warning("audio source on \"{}\": no clip for a one-shot", gameObject().name());
        return;
    }
    if (!isActiveAndEnabled()) {
        log::Warning("audio source on \"{}\": cannot play while inactive", gameObject().name());
        return;
    }
    // Read before the move below empties oneShot.
    const float length = oneShot->length();
    oneShots_.push_back({std::move(oneShot), std::clamp(volumeScale, 0.0f, 1.0f), length});
}

void AudioSource::Stop() {
    playing_ = false;
    paused_ = false;
    time_ = 0;
    delay_ = 0;
    oneShots_.clear();
}

void AudioSource::Pause() {
    // An idle source ignores Pause. Otherwise a later one-shot would be held, since PlayOneShot
    // does not clear paused_.
    if (playing_ || !oneShots_.empty()) paused_ = true;
}

void AudioSource::UnPause() {
    paused_ = false;
}

bool AudioSource::isPlaying() const {
    if (paused_) return false;
    return (playing_ && delay_ <= 0) || !oneShots_.empty();
}

void AudioSource::SetTime(float seconds) {
    const float length = clip ? clip->length() : 0.0f;
    time_ = std::isfinite(seconds) ? std::clamp(seconds, 0.0f, length) : 0.0f;
}

float AudioSource::EffectiveVolume() const {
    if (mute) return 0;
    const float v = std::clamp(volume, 0.0f, 1.0f);
    return ignoreListenerVolume ? v : v * AudioListener::volume();
}

void AudioSource::Update() {
    if (paused_ || (AudioListener::pause() && !ignoreListenerPause)) return;
    float dt = Time::deltaTime();
    // Written as a negation so that a NaN step returns too.
    if (!(dt > 0)) return;
    // A negative pitch counts as 0: clips stand still instead of running backwards.
    const float rate = std::max(0.0f, pitch);
    for (auto& s : oneShots_)
        s.remaining -= dt * rate;
    std::erase_if(oneShots_, [](const OneShot& s) { return s.remaining <= 0; });
    if (!playing_) return;
    if (delay_ > 0) {
        delay_ -= dt;
        if (delay_ > 0) return;
        // The delay ignores pitch, and the part of the step beyond it goes to the clip: with 0.1 s
        // of delay left and a step of 0.25 s, the clip advances by 0.15 s times the rate.
        dt = -delay_;
        delay_ = 0;
    }
    const float length = clip ? clip->length() : 0.0f;
    time_ += dt * rate;
    if (!clip) {
        playing_ = false;
        time_ = 0;
    } else if (loop) {
        // Keeps the overshoot when wrapping, so 2.5 s into a 2 s clip becomes 0.5 s. A zero length
        // is kept out because fmod would return NaN.
        if (length > 0)
            time_ = std::fmod(time_, length);
        else
            time_ = 0;
    } else if (time_ >= length) {
        playing_ = false;
        time_ = 0;
    }
}

int AudioSource::StopAllInTree(GameObject& root) {
    int n = 0;
    for (auto* s : root.GetComponentsInChildren<AudioSource>(true)) {
        s->Stop();
        ++n;
    }
    return n;
}

AudioSource* AudioSource::PlayClipAtPoint(std::shared_ptr<AudioClip> clip, Vector3 position, float volume) {
    if (!clip) {
        log::Warning("PlayClipAtPoint without a clip");
        return nullptr;
    }
    auto* go = GameObject::Create("One shot audio");
    go->transform().SetPosition(position);
    auto* source = go->AddComponent<AudioSource>();
    // Copied, not moved, because clip->length() is still needed for the delayed Destroy.
    source->clip = clip;
    source->volume = volume;
    source->spatialBlend = 1;
    source->Play();
    Destroy(go, clip->length());
    return source;
}

} // namespace eng
