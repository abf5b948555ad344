#include "presentation/CameraTargetControl.h"

#include <limits>

#include "combat/CharacterControl.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "presentation/GameCameraControl.h"
#include "stage/BattleStageControl.h"

namespace Game {

CameraTargetControl* CameraTargetControl::Of(Game::GameCameraControl* camera) {
    return camera ? camera->gameObject().GetOrAddComponent<CameraTargetControl>() : nullptr;
}

void CameraTargetControl::DirectSetSelect(Game::CharacterControl* fighter) {
    if (auto* camera = gameObject().GetComponent<GameCameraControl>()) camera->SetFocusTarget(fighter);
}

Game::CharacterControl* CameraTargetControl::SelectNewTarget() {
    BattleStageControl* stage = BattleStageControl::Instance();
    Game::CharacterControl* main = stage ? stage->MainPlayerControl.Get() : nullptr;
    Game::CharacterControl* best = nullptr;
    if (main) {
        const eng::Vector3 from = main->transform().position();
        float bestDistance = std::numeric_limits<float>::max();
        for (Game::CharacterControl* fighter : stage->CharacterMap.Items()) {
            if (fighter == main || fighter->Camp == main->Camp || fighter->IsDead() || !fighter->Visible() ||
                !fighter->gameObject().activeInHierarchy())
                continue;
            const float distance = (fighter->transform().position() - from).SqrMagnitude();
            if (distance < bestDistance) {
                bestDistance = distance;
                best = fighter;
            }
        }
    }
    DirectSetSelect(best);
    return best;
}

} // namespace Game
