/*
 * Carries the main player to another spot of the stage while a screen fade hides the jump. Control
 * runs as a chain: the trigger entry starts the first fade, the end of that fade calls OnCovered,
 * and the end of the second one calls OnUncovered. Both callbacks hold a reference they test
 * first, so a point destroyed during a fade is not touched.
 */
#include "stage/TransferPointControl.h"

#include "combat/CharacterControl.h"
#include "content/LocalizationText.h"
#include "core/ui/BlockUI.h"
#include "core/ui/FloatingUpMessage.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "presentation/ArrowDirection.h"
#include "presentation/CameraTargetControl.h"
#include "presentation/EffectControl.h"
#include "presentation/GameCameraControl.h"
#include "presentation/HelpersControl.h"
#include "stage/BattleStageControl.h"
#include "stage/LevelDesignControl.h"
#include "stage/WaveControl.h"

namespace Game {

void TransferPointControl::Active() {
    if (!CheckCondition()) return;
    if (!EffectPrefab.empty()) EffectControl::CreateEffectByPrefab(EffectPrefab, {}, {}, &gameObject());
    gameObject().SetActive(true);
    // Searched once the point is active, so the guide arrow is chosen from the stage as it now
    // stands.
    ArrowDirection::FindNextOfMainPlayer();
    BattleStageControl* stage = BattleStageControl::Instance();
    const Game::LevelDesignControl* design = stage ? stage->LevelDesignControl.Get() : nullptr;
    if (design && design->IsAutoLock)
        if (CameraTargetControl* targets = CameraTargetControl::Of(stage->GameCameraControl.Get()))
            targets->SelectNewTarget();
}

void TransferPointControl::OnTriggerEnter(eng::Collider& other) {
    BattleStageControl* stage = BattleStageControl::Instance();
    CharacterControl* main = stage ? stage->MainPlayerControl.Get() : nullptr;
    if (!TargetPosition || !main || other.gameObject().GetComponent<CharacterControl>() != main) return;
    // Hidden before the fade, so a second entry cannot start a second transfer.
    gameObject().SetActive(false);
    // Given an empty movement before the fade, so the player does not go on walking while the
    // screen darkens.
    main->Move({});
    const eng::Ref<TransferPointControl> self(this);
    BlockUI::Fadein(FadeSpeed, [self] {
        if (TransferPointControl* point = self.Get()) point->OnCovered();
    });
}

void TransferPointControl::OnCovered() {
    BattleStageControl* stage = BattleStageControl::Instance();
    CharacterControl* main = stage ? stage->MainPlayerControl.Get() : nullptr;
    // A target or player gone since the entry only cancels the jump; the fade back below runs
    // regardless, or the screen would stay covered.
    if (eng::GameObject* target = TargetPosition.Get(); main && target) {
        main->DirectChangePosition(target->transform().position());
        main->Rotation(target->transform().rotation(), true);
        // The camera comes after the turn, because it is placed by where the player now faces.
        if (GameCameraControl* camera = stage->GameCameraControl.Get()) {
            camera->SetForward();
            camera->DirectSetPosition();
        }
    }
    const eng::Ref<TransferPointControl> self(this);
    BlockUI::Fadeout(FadeSpeed, [self] {
        if (TransferPointControl* point = self.Get()) point->OnUncovered();
    });
}

void TransferPointControl::OnUncovered() {
    if (!FinishShowMsg.empty()) FloatingUpMessage::ShowMessage(LocalizationText::Get(FinishShowMsg));
    // The waves wait for the clear screen, and the arrow search comes after them so that it sees
    // the started waves.
    for (const auto& entry : StartWaveList)
        if (WaveControl* wave = entry.Get()) wave->StartWave();
    if (BattleStageControl* stage = BattleStageControl::Instance(); stage && stage->HelpersControl)
        stage->HelpersControl->OnTransferPoint();
    ArrowDirection::FindNextOfMainPlayer();
}

} // namespace Game
