/*
 * Forwards the battle's tutorial requests to the client object's TeachingControl, looked up anew
 * on each call; without one the requests do nothing.
 */
#include "quests/TeachingBattleHooks.h"

#include "core/model/GameControl.h"
#include "quests/TeachingControl.h"
#include "quests/data/TeachingStaticData.h"

namespace Game {

TeachingControl* TeachingBattleHooks::Teaching() {
    GameControl* client = GameControl::Existing();
    return client ? client->TeachingControl() : nullptr;
}

void TeachingBattleHooks::StartTeach(int teachId) {
    if (Game::TeachingControl* teaching = Teaching()) teaching->StartTeach(teachId);
}

// Tries the ids in list order; once one runs, TeachingControl's check refuses those after it.
void TeachingBattleHooks::StartBattleTeachings() {
    if (Game::TeachingControl* teaching = Teaching())
        for (int id : TeachingStaticData::GetStaticDataList_IsBattle())
            teaching->StartTeach(id);
}

} // namespace Game
