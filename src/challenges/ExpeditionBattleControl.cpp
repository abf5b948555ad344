#include "challenges/ExpeditionBattleControl.h"

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "stage/LevelDesignControl.h"

namespace Game {

void ExpeditionBattleControl::OnTimeUp() {
    eng::log::Info("expedition fight lost: time is up");
    if (auto* design = gameObject().GetComponent<LevelDesignControl>()) design->SetEndGame();
}

} // namespace Game
