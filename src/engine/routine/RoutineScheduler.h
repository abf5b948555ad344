#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/AliveFlag.h"
#include "engine/routine/Routine.h"

namespace eng {

class Component;

// One running routine and what it waits for.
struct RoutineEntry {
    Routine routine;
    Component* owner = nullptr;
    AliveFlag ownerAlive;
    bool stopped = false;
    // Where and when the current wait began.
    std::int64_t yieldFrame = 0;
    int yieldPhase = 0;
    std::int64_t yieldFixedStep = 0;
    double resumeAt = 0;                 // seconds (scaled or real, by wait kind)
    std::shared_ptr<RoutineEntry> child; // the nested routine being waited for
};

// Steps the routines started on components, at the points of the frame their waits name.
class RoutineScheduler {
public:
    enum class Phase { FixedStep = 0, Update = 1, EndOfFrame = 2 };

    // Frame position the scheduler reads to decide waits; set by the engine before each pass.
    struct Clock {
        std::int64_t frame = 0;
        std::int64_t fixedStep = 0;
        double time = 0;     // scaled
        double realTime = 0; // real seconds since start
    };

    RoutineHandle Start(Component* owner, Routine routine);
    void Stop(const RoutineHandle& handle);
    void StopAll(const Component* owner);

    // Tells the scheduler where the frame is, so that routines started now record the right wait start.
    void SetPosition(Phase phase, const Clock& clock) {
        currentPhase_ = phase;
        clock_ = clock;
    }

    // Resumes every routine whose wait ends at this phase.
    void RunPass(Phase phase, const Clock& clock);

    std::size_t Count() const;

private:
    void StepEntry(const std::shared_ptr<RoutineEntry>& entry, Phase phase, const Clock& clock);
    bool Ready(RoutineEntry& entry, Phase phase, const Clock& clock) const;
    void Compact();

    std::vector<std::shared_ptr<RoutineEntry>> entries_;
    Phase currentPhase_ = Phase::Update;
    Clock clock_;
};

} // namespace eng
