/*
 * Holds the listener settings and a table of shared clips keyed by name. Replacing an entry does
 * not end the old clip while a source still shares it.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>

namespace eng {

void AudioSystem::SetVolume(float value) {
    volume_ = std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : 1.0f;
}

std::shared_ptr<AudioClip> AudioSystem::CreateClip(const std::string& name, float lengthSeconds) {
    auto clip = AudioClip::Make(name, lengthSeconds);
    clips_[name] = clip;
    return clip;
}

void AudioSystem::AddClip(std::shared_ptr<AudioClip> clip) {
    // std::move is only a cast here, so name() is read before the assignment empties the pointer.
    if (clip) clips_[clip->name()] = std::move(clip);
}

std::shared_ptr<AudioClip> AudioSystem::FindClip(std::string_view name) const {
    auto it = clips_.find(name);
    return it == clips_.end() ? nullptr : it->second;
}

std::vector<std::shared_ptr<AudioClip>> AudioSystem::Clips() const {
    std::vector<std::shared_ptr<AudioClip>> out;
    for (auto& [name, clip] : clips_)
        out.push_back(clip);
    return out;
}

} // namespace eng
