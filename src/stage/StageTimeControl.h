#pragma once

#include <string>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/routine/Routine.h"

namespace Game {

// One announcement of the remaining time: shown when fewer than `Time` seconds remain.
class TimeShowInfo {
public:
    // Seconds remaining at which it is announced.
    int Time = 0;
    // Kept with the mark; the announcement does not use it.
    float TweenDuration = 0;
    // Shown as it stands when set; otherwise the standard "n minutes / seconds remaining" text.
    std::string Message;

    // Shows the announcement as a rising toast.
    void ShowMessage() const;
    // The announcement's text: Message, else the localized remaining-time format in minutes (above 60 s) or
    // seconds.
    std::string MessageText() const;
};

// A stage's time limit, added to the level design's object when the first wave starts (only for a limit above
// 0). It counts the limit down against the stage clock (StageMissionControl::FinishTime), shows the remaining
// time on the display ("mm:ss", "0:0" once over), announces the marks 120, 60, 30, 10 and 5..1 s (a mark not
// below the limit is dropped silently, a mark once passed never comes back) and, when the clock passes the limit,
// asks the level design to end the stage once, at the end of that frame.
class StageTimeControl : public eng::Component {
public:
    // Seconds allowed, counted from the battle's start.
    float LimitTime = 0;
    // The stage clock as last read.
    float RunTime = 0;
    bool IsTimeRun = false;
    // The marks still to come, smallest first.
    std::vector<TimeShowInfo> TimeShowInfoList;

    StageTimeControl();

    // Starts (and restarts, after a revive) the countdown and the stage clock.
    void StartLimitTime();
    // Stops the countdown and freezes the stage clock.
    void StopLimitTime();
    // A fighter worth extra time died: the limit grows by the seconds and the display shows them.
    void AddTime(int inTime);
    // Seconds since the battle's start, with fractions.
    float GetFinishTime() const;
    // Moves the battle's start so that the stage clock continues from the given seconds.
    void SetFinishTime(float inFinishTime);
    // Every mark of that many seconds shows the text instead of the standard one.
    void SetTimeMessage(float inTime, const std::string& inMessage);
    // The remaining time as the display shows it: "0:0" below zero, else minutes and seconds of two digits.
    static std::string FormatRemaining(float remaining);

    std::string_view TypeName() const override { return "StageTimeControl"; }
    // Shows the time widgets, takes the level design's limit and starts.
    void Start() override;
    void Update() override;

private:
    eng::Routine CoTimeUp();
};
ENG_REGISTER_COMPONENT(StageTimeControl)

} // namespace Game
