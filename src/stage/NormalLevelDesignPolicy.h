#pragma once

#include "stage/LevelDesignPolicy.h"

namespace Game {

// The outcome of a normal stage: the player's death and the time-out fail it (a failure record, the defeat
// screen at the end of the frame), the completion of the waves wins it (the victory animation, then the star
// result screen when the scene has a first star condition, else the reward screen).
class NormalLevelDesignPolicy : public LevelDesignPolicy {
public:
    using LevelDesignPolicy::LevelDesignPolicy;

    void OnTimeUp() override;
    void OnPlayerDead() override;
    void OnWaveFail(MissionComplateType inFailType) override;
    void OnWaveCompleted() override;
    // Keeps only the account's own roles among the current level's helpers.
    static void ProcessEndFriendFight();
};

} // namespace Game
