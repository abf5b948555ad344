/*
 * Picks the goal the guide arrow points at and turns the arrow toward it. FindNextArrowDirection
 * scans the stage and stores the result in TargetObject, which Update then follows. Update can
 * only hide the arrow; showing it again takes another search.
 */
#include "presentation/ArrowDirection.h"

#include "combat/CharacterControl.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "stage/BattleStageControl.h"
#include "stage/LevelDesignControl.h"
#include "stage/TransferPointControl.h"
#include "stage/TriggerEventControl.h"

namespace Game {

void ArrowDirection::FindNextArrowDirection() {
    BattleStageControl* stage = BattleStageControl::Instance();
    // Returning before the reset keeps the earlier target and visibility.
    if (!stage || !stage->GameCameraControl) return;
    TargetObject.Reset();
    for (TriggerEventControl* trigger : stage->TriggerEventControlMap().Items()) {
        if (trigger->isActiveAndEnabled() && trigger->DirectionFlag) {
            TargetObject = trigger->DirectionFlag;
            break;
        }
    }
    // Runs after the trigger scan so that an active transfer point overrides a trigger's flag;
    // without one, the flag stands.
    if (Game::LevelDesignControl* design = stage->LevelDesignControl.Get()) {
        for (const auto& point : design->TransferPointControls) {
            if (point && point->gameObject().activeInHierarchy()) {
                TargetObject.Reset(&point->gameObject());
                break;
            }
        }
    }
    gameObject().SetActive(TargetObject != nullptr);
}

void ArrowDirection::FindNextOfMainPlayer() {
    BattleStageControl* stage = BattleStageControl::Instance();
    CharacterControl* main = stage ? stage->MainPlayerControl.Get() : nullptr;
    if (Game::ArrowDirection* arrow = main ? main->ArrowDirection.Get() : nullptr) arrow->FindNextArrowDirection();
}

void ArrowDirection::Update() {
    eng::GameObject* target = TargetObject.Get();
    if (!target || !target->activeInHierarchy()) {
        gameObject().SetActive(false);
        return;
    }
    eng::Vector3 direction = target->transform().position() - transform().position();
    // Dropping the height keeps the arrow level: an offset of (3, 4, 4) becomes (3, 0, 4).
    // Straight above or below the target no direction is left, so the last rotation stays.
    direction.y = 0;
    if (direction.x == 0 && direction.z == 0) return;
    transform().SetRotation(eng::Quaternion::LookRotation(direction));
}

} // namespace Game
