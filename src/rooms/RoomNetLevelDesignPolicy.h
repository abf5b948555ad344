#pragma once

#include "stage/LevelDesignPolicy.h"

namespace Game {

// The outcome of a room battle: the player's death and the time-out fail the level, and the end of the level,
// won or lost, goes to the room's battle rules, which end the battle for every peer.
class RoomNetLevelDesignPolicy : public LevelDesignPolicy {
public:
    using LevelDesignPolicy::LevelDesignPolicy;

    void OnTimeUp() override { OnWaveFail(MissionComplateType::Fail_Timeout); }
    void OnPlayerDead() override { OnWaveFail(MissionComplateType::Fail_Dead); }
    void OnWaveFail(MissionComplateType inFailType) override;
    void OnWaveCompleted() override;

private:
    void TellLevelOver(bool success);
};

} // namespace Game
