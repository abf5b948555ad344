/*
 * Plays motions by advancing each entry's own clock and writing the track values into a model, in
 * start order. It sets parameters only, so the model's Update must follow for a drawn frame to
 * show them.
 */
#include "engine/figure/MotionQueue.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/figure/FigureModel.h"
#include "engine/figure/FigureMotion.h"

namespace eng::figure {

void MotionQueue::Start(std::shared_ptr<const FigureMotion> motion) {
    if (!motion) return;
    // Read before the call, since the move could otherwise empty the pointer first.
    const bool loop = motion->loop();
    Start(std::move(motion), loop);
}

void MotionQueue::Start(std::shared_ptr<const FigureMotion> motion, bool loop) {
    if (!motion) return;
    entries_.push_back(Entry{std::move(motion), loop, 0});
}

bool MotionQueue::Update(FigureModel& model, double seconds) {
    if (entries_.empty()) return false;
    const double stepMs = std::isfinite(seconds) && seconds > 0 ? seconds * 1000.0 : 0.0;
    for (Entry& entry : entries_) {
        const double duration = entry.motion->DurationMs();
        entry.elapsedMs += stepMs;
        // The remainder keeps the overshoot: at 900 of 1000 ms, a 250 ms step continues at 150.
        // Played once, it would hold at 1000.
        if (entry.loop) entry.elapsedMs = std::fmod(entry.elapsedMs, duration);
        const double at = std::min(entry.elapsedMs, duration);
        for (const MotionTrack& track : entry.motion->Tracks())
            model.SetParameter(track.parameter, FigureMotion::ValueAt(track, at));
    }
    // Removal waits until the values are written, so IsFinished can be true right after an Update
    // that returned true.
    std::erase_if(entries_, [](const Entry& e) { return !e.loop && e.elapsedMs >= e.motion->DurationMs(); });
    return true;
}

} // namespace eng::figure
