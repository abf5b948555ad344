#pragma once

namespace Game {

// The statistics of one stage run, made with the battle stage. So far its clock and the revives; the counts of
// hits, kills, skills and the text forms land with the stage statistics. A plain object, not a component.
class StageMissionControl {
public:
    // While true, Update may move the clock.
    bool UpdateTime = true;
    // Whole seconds played so far (the stage clock).
    int FinishTime = 0;
    // Revives used in this run.
    int Revive = 0;

    // FinishTime = the seconds, while UpdateTime holds.
    void Update(int seconds) {
        if (UpdateTime) FinishTime = seconds;
    }
};

} // namespace Game
