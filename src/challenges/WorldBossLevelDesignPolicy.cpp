/*
 * Ends the stage the same way for every outcome, since the other handlers forward to
 * OnWaveCompleted, and tells whether the level in play is the held world boss's.
 */
#include "challenges/WorldBossLevelDesignPolicy.h"

#include "account/model/AccountManager.h"
#include "challenges/WorldBossManager.h"
#include "core/ClientServices.h"
#include "core/model/GameControl.h"
#include "progression/data/SceneStaticData.h"
#include "stage/LevelDesignControl.h"
#include "stage/LoadLevelInfo.h"
#include "stage/StageEntry.h"

namespace Game {

void WorldBossLevelDesignPolicy::OnWaveCompleted() {
    // The member hides the type of the same name, hence the namespace on the type.
    if (Game::LevelDesignControl* design = LevelDesignControl.Get()) design->SetEndGame();
    static_cast<void>(ProcessWorldBossLevelOver());
}

bool WorldBossLevelDesignPolicy::ProcessWorldBossLevelOver() const {
    const auto level = ClientServices::Current().Get<StageEntry>().CurrentLevel();
    GameControl* client = GameControl::Existing();
    const auto row = level ? level->StaticData() : nullptr;
    // A missing client or account model gives null here, which the check below answers with false,
    // as it does a missing level row.
    const WorldBossManager* bosses =
        client && client->AccountManager ? client->AccountManager->WorldBossManager.get() : nullptr;
    return IsWorldBossLevel(row.get(), bosses);
}

bool WorldBossLevelDesignPolicy::IsWorldBossLevel(const SceneStaticData* inPlaying, const WorldBossManager* inBosses) {
    return inPlaying && inBosses && inBosses->IsBossScene(inPlaying);
}

} // namespace Game
