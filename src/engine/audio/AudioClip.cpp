/*
 * Forces clip values into range and keeps the memory census in step with each object's life.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>

#include "engine/base/MemoryCensus.h"

namespace eng {

AudioClip::AudioClip(std::string name, float length, int frequency, int channels)
    : name_(std::move(name)), length_(std::isfinite(length) && length > 0 ? length : 0.0f),
      frequency_(std::max(1, frequency)), channels_(std::clamp(channels, 1, 8)) {
    census::Track(this);
}

// A copy is a new object with its own address, so it needs its own census entry for the destructor
// to remove.
AudioClip::AudioClip(const AudioClip& other)
    : name_(other.name_), length_(other.length_), frequency_(other.frequency_), channels_(other.channels_) {
    census::Track(this);
}

AudioClip::~AudioClip() {
    census::Forget(this);
}

} // namespace eng
