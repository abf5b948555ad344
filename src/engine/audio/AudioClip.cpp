#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>

namespace eng {

AudioClip::AudioClip(std::string name, float length, int frequency, int channels)
    : name_(std::move(name)), length_(std::isfinite(length) && length > 0 ? length : 0.0f),
      frequency_(std::max(1, frequency)), channels_(std::clamp(channels, 1, 8)) {}

} // namespace eng
