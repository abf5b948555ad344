#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace eng {

class GameObject;

enum class AudioRolloffMode { Logarithmic, Linear, Custom };

// Plays clips at its object (headless: tracks what plays and until when). Time runs in scaled game time times
// the pitch, so a clip ends after length / pitch scaled seconds unless it loops; time scale 0 and the listener
// pause hold it still. Deactivating the object stops it; activating it plays the clip again when playOnAwake.
class AudioSource : public Component {
public:
    std::string_view TypeName() const override { return "AudioSource"; }

    std::shared_ptr<AudioClip> clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool mute = false;
    bool playOnAwake = true;
    bool ignoreListenerPause = false;
    bool ignoreListenerVolume = false;
    float spatialBlend = 0; // 0 flat, 1 fully positional
    float dopplerLevel = 1;
    float minDistance = 1;
    float maxDistance = 500;
    AudioRolloffMode rolloffMode = AudioRolloffMode::Logarithmic;

    // From the start of the clip, after an optional delay in seconds. Without a clip, or on an inactive source,
    // it is logged and nothing plays.
    void Play(float delaySeconds = 0);
    // Plays another clip over whatever plays, at volume x volumeScale; stopped by Stop.
    void PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale = 1);
    void Stop();
    void Pause();
    void UnPause();

    // The clip or a one-shot is playing (not while paused or waiting for its delay).
    bool isPlaying() const;
    bool isPaused() const { return paused_; }
    // Seconds into the clip.
    float time() const { return time_; }
    void SetTime(float seconds);
    // 0 to 1: volume, mute and the listener volume together.
    float EffectiveVolume() const;
    std::size_t oneShotCount() const { return oneShots_.size(); }

    // Stops every audio source on the object and its descendants, inactive ones included; returns how many.
    static int StopAllInTree(GameObject& root);
    // A new object "One shot audio" at the position playing the clip once, destroyed when the clip ends.
    // Null (logged) without a clip.
    static AudioSource* PlayClipAtPoint(std::shared_ptr<AudioClip> clip, Vector3 position, float volume = 1);

    void Update() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct OneShot {
        std::shared_ptr<AudioClip> clip;
        float volumeScale;
        float remaining; // clip seconds
    };

    bool playing_ = false;
    bool paused_ = false;
    float time_ = 0;
    float delay_ = 0;
    std::vector<OneShot> oneShots_;
};

} // namespace eng
