#pragma once

#include "stage/LevelDesignPolicy.h"

namespace Game {

// The outcome of a story stage, which cannot be lost: every event completes it. Made with the level design, it
// takes the time limit away. So far ending the stage; the end-of-story request and screens land with the outcome
// policies.
class StoryLevelDesignPolicy : public LevelDesignPolicy {
public:
    explicit StoryLevelDesignPolicy(Game::LevelDesignControl* inLevelDesignControl);

    void OnTimeUp() override { OnWaveCompleted(); }
    void OnPlayerDead() override { OnWaveCompleted(); }
    void OnWaveFail(MissionComplateType /*inFailType*/) override { OnWaveCompleted(); }
    void OnWaveCompleted() override;
};

} // namespace Game
