#pragma once

#include <memory>
#include <vector>

namespace eng::figure {

class FigureModel;
class FigureMotion;

// The motions playing on one channel of a figure (a body queue, a face queue). Started motions play side by side,
// a later one writing over an earlier one where both move a parameter. Time advances only through Update, so a
// queue nobody updates keeps its place.
class MotionQueue {
public:
    struct Entry {
        std::shared_ptr<const FigureMotion> motion;
        bool loop = false;
        double elapsedMs = 0;
    };

    // Starts a motion from its beginning, looping or not (by default as the motion says). None is ignored.
    void Start(std::shared_ptr<const FigureMotion> motion);
    void Start(std::shared_ptr<const FigureMotion> motion, bool loop);
    void StopAll() { entries_.clear(); }
    // Whether nothing plays any more: every motion played once has reached its end, or none was started.
    bool IsFinished() const { return entries_.empty(); }
    const std::vector<Entry>& Entries() const { return entries_; }

    // Advances every motion by `seconds` (negative or non-finite counts as 0) and writes its parameters into the
    // model; parameters the model lacks are skipped. A motion played once writes its last values, then leaves.
    // Returns whether a motion was playing.
    bool Update(FigureModel& model, double seconds);

private:
    std::vector<Entry> entries_;
};

} // namespace eng::figure
