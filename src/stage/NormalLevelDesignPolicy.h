#pragma once

#include "stage/LevelDesignPolicy.h"

namespace Game {

// The outcome of a normal stage: the player's death and the time-out fail it, the completion of the waves wins
// it. So far ending the stage (SetEndGame); the failure record, the victory animation and the result screens
// land with the outcome policies.
class NormalLevelDesignPolicy : public LevelDesignPolicy {
public:
    using LevelDesignPolicy::LevelDesignPolicy;

    void OnTimeUp() override;
    void OnPlayerDead() override;
    void OnWaveFail(MissionComplateType inFailType) override;
    void OnWaveCompleted() override;
};

} // namespace Game
