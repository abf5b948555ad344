#include "stage/NormalLevelDesignPolicy.h"

#include "engine/base/Log.h"
#include "stage/LevelDesignControl.h"

namespace Game {

void NormalLevelDesignPolicy::OnTimeUp() {
    // Time running out after the final wave is over fails nothing.
    if (Game::LevelDesignControl* design = LevelDesignControl.Get(); design && design->IsFinalWaveOver) return;
    OnWaveFail(MissionComplateType::Fail_Timeout);
}

void NormalLevelDesignPolicy::OnPlayerDead() {
    OnWaveFail(MissionComplateType::Fail_Dead);
}

void NormalLevelDesignPolicy::OnWaveFail(MissionComplateType inFailType) {
    eng::log::Debug("inFailType : {}", MissionComplateTypeName(inFailType));
    if (Game::LevelDesignControl* design = LevelDesignControl.Get()) design->SetEndGame();
}

void NormalLevelDesignPolicy::OnWaveCompleted() {
    if (Game::LevelDesignControl* design = LevelDesignControl.Get()) design->SetEndGame();
}

} // namespace Game
