#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/EngineSystem.h"

namespace eng {

// The audio state of one engine: the listener's volume and pause, and the clips made by name (demo content and
// tests; a resource loader can register the clips it loads).
class AudioSystem : public EngineSystem {
public:
    // 0 to 1 (clamped); multiplies every source that does not ignore the listener volume.
    float volume() const { return volume_; }
    void SetVolume(float value);
    // Pauses every source that does not ignore the listener pause; their time stands still.
    bool paused() const { return paused_; }
    void SetPaused(bool value) { paused_ = value; }

    // Makes (or replaces) the clip of that name.
    std::shared_ptr<AudioClip> CreateClip(const std::string& name, float lengthSeconds);
    void AddClip(std::shared_ptr<AudioClip> clip);
    // Null when no clip has the name.
    std::shared_ptr<AudioClip> FindClip(std::string_view name) const;
    // Every clip made or added, by name.
    std::vector<std::shared_ptr<AudioClip>> Clips() const;

private:
    float volume_ = 1;
    bool paused_ = false;
    std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> clips_;
};

} // namespace eng
