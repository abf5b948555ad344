#include "stage/StoryLevelDesignPolicy.h"

#include "stage/LevelDesignControl.h"

namespace Game {

StoryLevelDesignPolicy::StoryLevelDesignPolicy(Game::LevelDesignControl* inLevelDesignControl)
    : LevelDesignPolicy(inLevelDesignControl) {
    if (inLevelDesignControl) inLevelDesignControl->LimitTime = 0;
}

void StoryLevelDesignPolicy::OnWaveCompleted() {
    if (Game::LevelDesignControl* design = LevelDesignControl.Get()) design->SetEndGame();
}

} // namespace Game
