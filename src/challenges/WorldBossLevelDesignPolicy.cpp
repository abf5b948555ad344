#include "challenges/WorldBossLevelDesignPolicy.h"

#include "account/model/AccountManager.h"
#include "challenges/WorldBossManager.h"
#include "core/model/GameControl.h"
#include "progression/StageControl.h"
#include "progression/data/SceneStaticData.h"
#include "stage/LevelDesignControl.h"
#include "stage/LoadLevelInfo.h"

namespace Game {

void WorldBossLevelDesignPolicy::OnWaveCompleted() {
    if (Game::LevelDesignControl* design = LevelDesignControl.Get()) design->SetEndGame();
    static_cast<void>(ProcessWorldBossLevelOver());
}

bool WorldBossLevelDesignPolicy::ProcessWorldBossLevelOver() const {
    StageControl* loader = StageControl::Instance();
    GameControl* client = GameControl::Existing();
    const auto row = loader && loader->CurrentLevelInfo ? loader->CurrentLevelInfo->StaticData() : nullptr;
    const WorldBossManager* bosses =
        client && client->AccountManager ? client->AccountManager->WorldBossManager.get() : nullptr;
    return IsWorldBossLevel(row.get(), bosses);
}

bool WorldBossLevelDesignPolicy::IsWorldBossLevel(const SceneStaticData* inPlaying, const WorldBossManager* inBosses) {
    return inPlaying && inBosses && inBosses->IsBossScene(inPlaying);
}

} // namespace Game
