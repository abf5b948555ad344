/*
 * Reads motions from bytes and works out a track's value at a given time. Load refuses data that
 * breaks the limits or the key order, and ValueAt builds on that order when it looks for the two
 * keys around a time. A loaded motion holds no playing position; the caller passes the time in.
 */
#include "engine/figure/FigureMotion.h"

#include "engine/figure/FigureBytes.h"

namespace eng::figure {

namespace {
constexpr std::uint16_t kMotionVersion = 1;
constexpr std::uint32_t kMaxDurationMs = 3'600'000;
constexpr std::uint16_t kMaxTracks = 256;
constexpr std::uint16_t kMaxKeys = 4096;
constexpr std::uint8_t kLoopFlag = 1;
} // namespace

std::shared_ptr<FigureMotion> FigureMotion::Load(std::span<const std::uint8_t> bytes, std::string_view name) {
    auto motion = std::make_shared<FigureMotion>();
    motion->name_ = std::string(name);
    FigureBytes in(bytes);
    std::uint16_t version = 0, tracks = 0;
    std::uint8_t flags = 0, reserved = 0;
    // A flag bit other than kLoopFlag is refused, so a flags byte of 2 or 3 fails. The duration
    // must be at least 1 ms, which lets a looping player take a remainder by it.
    in.Magic("FGMO") && in.U16(version) && in.Check(version == kMotionVersion, "an unknown version") && in.U8(flags) &&
        in.Check((flags & ~kLoopFlag) == 0, "unknown flags") && in.U8(reserved) && in.U32(motion->durationMs_) &&
        in.Check(motion->durationMs_ >= 1 && motion->durationMs_ <= kMaxDurationMs, "a duration out of range") &&
        in.U16(tracks) && in.Check(tracks <= kMaxTracks, "too many tracks");
    motion->loop_ = (flags & kLoopFlag) != 0;
    for (std::uint16_t t = 0; in.ok() && t < tracks; ++t) {
        MotionTrack track;
        std::uint16_t keys = 0;
        // A track needs at least one key, so a loaded track always has a first and a last value.
        in.Name(track.parameter) && in.U16(keys) && in.Check(keys >= 1 && keys <= kMaxKeys, "a key count out of range");
        for (std::uint16_t k = 0; in.ok() && k < keys; ++k) {
            MotionKey key;
            // Times must rise strictly: two keys at the same time would make ValueAt divide by
            // zero. A key exactly at the motion's end is allowed, and the first key need not be at
            // 0.
            in.U32(key.timeMs) && in.F32(key.value) &&
                in.Check(key.timeMs <= motion->durationMs_, "a key after the motion's end") &&
                in.Check(track.keys.empty() || key.timeMs > track.keys.back().timeMs, "keys out of time order");
            track.keys.push_back(key);
        }
        motion->tracks_.push_back(std::move(track));
    }
    return in.Finish("figure motion", name) ? motion : nullptr;
}

float FigureMotion::ValueAt(const MotionTrack& track, double timeMs) {
    // Load lets no empty track through, but MotionTrack is an open struct and callers can build
    // one.
    if (track.keys.empty()) return 0;
    if (timeMs <= track.keys.front().timeMs) return track.keys.front().value;
    for (std::size_t i = 1; i < track.keys.size(); ++i) {
        const MotionKey& a = track.keys[i - 1];
        const MotionKey& b = track.keys[i];
        // The first key at or after the time ends the search, so a is the key just before it. With
        // keys 0 ms = 0 and 1000 ms = 10, a time of 250 gives t = 0.25 and the value 2.5.
        if (timeMs <= b.timeMs) {
            const double t = (timeMs - a.timeMs) / static_cast<double>(b.timeMs - a.timeMs);
            return static_cast<float>(a.value + (b.value - a.value) * t);
        }
    }
    return track.keys.back().value;
}

} // namespace eng::figure
