#include "challenges/WorldBossManager.h"

#include "progression/SceneStaticData.h"

namespace Game {

bool WorldBossManager::IsBossScene(const SceneStaticData* inRow) const {
    return inRow && WorldBossData && WorldBossData->Scene == inRow->ID;
}

} // namespace Game
