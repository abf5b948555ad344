#pragma once

#include "stage/LevelDesignPolicy.h"

namespace Game {

class SceneStaticData;
class WorldBossManager;

// An outcome policy for the world boss's stage: every end of the fight (time up, the player's death, a failed or
// completed wave) ends the stage as done. No stage selects it: world boss fights end through the room's battle
// rules.
class WorldBossLevelDesignPolicy : public LevelDesignPolicy {
public:
    using LevelDesignPolicy::LevelDesignPolicy;

    void OnTimeUp() override { OnWaveCompleted(); }
    void OnPlayerDead() override { OnWaveCompleted(); }
    void OnWaveFail(MissionComplateType /*inFailType*/) override { OnWaveCompleted(); }
    void OnWaveCompleted() override;

    // A level is being played, a world boss reply is held and the level's scene is the boss's.
    bool ProcessWorldBossLevelOver() const;
    static bool IsWorldBossLevel(const SceneStaticData* inPlaying, const WorldBossManager* inBosses);
};

} // namespace Game
