#pragma once

#include <map>
#include <string>

namespace Game {

// The statistics of one stage run, made with the battle stage. So far its clock, the revives and the statuses given;
// the counts of hits, kills, skills and the text forms land with the stage statistics. A plain object, not a component.
class StageMissionControl {
public:
    // While true, Update may move the clock.
    bool UpdateTime = true;
    // Whole seconds played so far (the stage clock).
    int FinishTime = 0;
    // Revives used in this run.
    int Revive = 0;

    // Statuses put on the player's side and on enemies, counted by status id.
    std::map<std::string, int> DebuffMap;
    std::map<std::string, int> DebuffOnEnemyMap;

    // A status was put on a fighter; `onEnemy` when its camp differs from the main character's.
    void OnDebuff(const std::string& statusId, bool onEnemy) { ++(onEnemy ? DebuffOnEnemyMap : DebuffMap)[statusId]; }

    // FinishTime = the seconds, while UpdateTime holds.
    void Update(int seconds) {
        if (UpdateTime) FinishTime = seconds;
    }
};

} // namespace Game
