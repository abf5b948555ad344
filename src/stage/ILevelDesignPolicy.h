#pragma once

#include "stage/MissionComplateType.h"

namespace Game {

// What a stage's outcome policy does with the four stage events. The level design forwards them only while the
// battle runs (started and not ended); a policy that ends the stage calls LevelDesignControl::SetEndGame first.
class ILevelDesignPolicy {
public:
    virtual ~ILevelDesignPolicy() = default;
    virtual void OnTimeUp() = 0;
    virtual void OnPlayerDead() = 0;
    virtual void OnWaveFail(MissionComplateType inFailType) = 0;
    virtual void OnWaveCompleted() = 0;
};

} // namespace Game
