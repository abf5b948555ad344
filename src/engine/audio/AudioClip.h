#pragma once

#include <memory>
#include <string>

namespace eng {

// A sound as state: a name and a length in seconds (nothing is decoded headless). Shared through
// std::shared_ptr; the AudioSystem keeps the clips made by name.
class AudioClip {
public:
    // A negative or non-finite length is taken as 0.
    AudioClip(std::string name, float length, int frequency = 44100, int channels = 2);
    // Every live clip is in the memory census (engine/base/MemoryCensus.h).
    AudioClip(const AudioClip& other);
    AudioClip& operator=(const AudioClip& other) = default;
    ~AudioClip();
    static std::shared_ptr<AudioClip> Make(std::string name, float length) {
        return std::make_shared<AudioClip>(std::move(name), length);
    }

    const std::string& name() const { return name_; }
    float length() const { return length_; }
    int frequency() const { return frequency_; }
    int channels() const { return channels_; }
    int samples() const { return static_cast<int>(length_ * static_cast<float>(frequency_)); }

private:
    std::string name_;
    float length_;
    int frequency_;
    int channels_;
};

} // namespace eng
