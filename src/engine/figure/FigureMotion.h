#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace eng::figure {

// One key of a parameter track: at `timeMs` from the motion's start the parameter has `value`.
struct MotionKey {
    std::uint32_t timeMs = 0;
    float value = 0;
};

// The keys of one parameter, by rising time.
struct MotionTrack {
    std::string parameter;
    std::vector<MotionKey> keys;
};

// A motion: parameter tracks over a duration, looping or played once, read from the kit's motion bytes
// (docs/figures.md). Motions are shared: queues hold them without changing them.
class FigureMotion {
public:
    // Reads a motion; bad bytes are logged with `name` and the reason, and give none.
    static std::shared_ptr<FigureMotion> Load(std::span<const std::uint8_t> bytes, std::string_view name);

    const std::string& name() const { return name_; }
    std::uint32_t DurationMs() const { return durationMs_; }
    // Whether the motion loops when started without saying.
    bool loop() const { return loop_; }
    const std::vector<MotionTrack>& Tracks() const { return tracks_; }

    // A track's value at a time from the start: the first key's value before it, the last key's after it, and
    // straight between neighbouring keys.
    static float ValueAt(const MotionTrack& track, double timeMs);

private:
    std::string name_;
    std::uint32_t durationMs_ = 0;
    bool loop_ = false;
    std::vector<MotionTrack> tracks_;
};

} // namespace eng::figure
