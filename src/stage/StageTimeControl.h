#pragma once

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/routine/Routine.h"

namespace Game {

// A stage's time limit, added to the level design's object when the first wave starts (only for a limit above
// 0). It counts the limit down against the stage clock (StageMissionControl::FinishTime) and, when the clock
// passes it, asks the level design to end the stage once. So far without the time display and the announcements.
class StageTimeControl : public eng::Component {
public:
    // Seconds allowed, counted from the battle's start.
    float LimitTime = 0;
    // The stage clock as last read.
    float RunTime = 0;
    bool IsTimeRun = false;

    // Starts (and restarts, after a revive) the countdown and the stage clock.
    void StartLimitTime();
    // Stops the countdown and freezes the stage clock.
    void StopLimitTime();
    // A fighter worth extra time died: the limit grows by the seconds.
    void AddTime(int inTime) { LimitTime += static_cast<float>(inTime); }
    // Seconds since the battle's start, with fractions.
    float GetFinishTime() const;

    std::string_view TypeName() const override { return "StageTimeControl"; }
    // Takes the level design's limit and starts.
    void Start() override;
    void Update() override;

private:
    eng::Routine CoTimeUp();
};
ENG_REGISTER_COMPONENT(StageTimeControl)

} // namespace Game
