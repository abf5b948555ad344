/*
 * Chooses which fighter the battle camera focuses on and remembers recent choices, so that
 * repeated presses move on to others. SelectNewTarget tries GetColserMonster with looser and
 * looser conditions, then refreshes the set or turns to a transfer point. The set and the camera's
 * focus target work together: after a refresh the current target alone stays excluded.
 */
#include "presentation/CameraTargetControl.h"

#include <limits>

#include "combat/CharacterControl.h"
#include "content/PublicVariableStaticData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "presentation/BattleHUDControl.h"
#include "presentation/GameCameraControl.h"
#include "stage/BattleStageControl.h"
#include "stage/LevelDesignControl.h"
#include "stage/TransferPointControl.h"

namespace Battle {

Game::GameCameraControl* CameraTargetControl::Camera() {
    // The reference is filled on first use and looked up again whenever it is empty; the result is
    // null without a main camera or without this component on it.
    if (!GameCamera)
        if (eng::Camera* main = eng::Camera::main())
            GameCamera.Reset(main->gameObject().GetComponent<Game::GameCameraControl>());
    return GameCamera.Get();
}

bool CameraTargetControl::IsInSet(const Game::CharacterControl* inCharacter) const {
    for (const auto& chosen : EnemyTagetSet)
        if (chosen.Get() == inCharacter) return true;
    return false;
}

void CameraTargetControl::RefreshSet() {
    EnemyTagetSet.clear();
    // Keeping the current target in the set makes the next choice a different fighter.
    if (Game::CharacterControl* focus = GameCamera ? GameCamera->FocusTarget() : nullptr)
        EnemyTagetSet.emplace_back(focus);
}

void CameraTargetControl::OnTargetViewClick() {
    if (!SelectNewTarget())
        if (Game::GameCameraControl* camera = Camera()) camera->SetForward();
}

bool CameraTargetControl::SelectNewTarget() {
    Game::GameCameraControl* camera = Camera();
    if (!camera) return false;
    const auto now = static_cast<float>(eng::Time::time());
    // With the last refresh at 10 s, a press at 15 s still uses the old set and one at 16 s starts
    // a new one.
    if (now - EnemyTargetResetTime > 5) {
        RefreshSet();
        EnemyTargetResetTime = now;
    }
    Game::CharacterControl* chosen = GetColserMonster(true, true);
    // The looser searches run only with an empty set. Otherwise an exhausted on-screen search goes
    // to the refresh below, which brings earlier targets back before the choice.
    if (!chosen && EnemyTagetSet.empty()) chosen = GetColserMonster(false, true);
    if (!chosen && EnemyTagetSet.empty()) chosen = GetColserMonster(false, false);
    if (!chosen) {
        if (EnemyTagetSet.empty() && !camera->FocusTarget()) return SelectDoor();
        RefreshSet();
        // Example: A and B were chosen, B has the focus and C is off screen. The set shrinks to B,
        // and the nearer of A and C is taken.
        chosen = GetColserMonster(false, false);
    }
    if (!chosen) return false;
    camera->SetFocusTarget(chosen);
    if (!IsInSet(chosen)) EnemyTagetSet.emplace_back(chosen);
    if (chosen->IsBoss) {
        Game::BattleStageControl* stage = Game::BattleStageControl::Instance();
        if (Game::BattleHUDControl* hud = stage ? stage->BattleHUDControl.Get() : nullptr) hud->SetBoss(chosen);
    }
    return true;
}

void CameraTargetControl::DirectSetSelect(Game::CharacterControl* inCharacter) {
    // A null fighter is not remembered, but it is still passed to the camera as the focus target.
    if (inCharacter && !IsInSet(inCharacter)) EnemyTagetSet.emplace_back(inCharacter);
    if (Game::GameCameraControl* camera = Camera()) camera->SetFocusTarget(inCharacter);
}

Game::CharacterControl* CameraTargetControl::GetColserMonster(bool bIsInCameraView, bool bDistanceLimit) {
    Game::BattleStageControl* stage = Game::BattleStageControl::Instance();
    const Game::CharacterControl* main = stage ? stage->MainPlayerControl.Get() : nullptr;
    // A player found here also proves that stage is not null, which the loop below relies on.
    if (!main) return nullptr;
    // The tuning constant is compared with the squared distance as it stands.
    const float limit = Game::PublicVariableStaticData::SelectTargetDistance();
    const eng::Vector3 from = main->transform().position();
    Game::CharacterControl* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (Game::CharacterControl* fighter : stage->CharacterMap.Items()) {
        if (!fighter || !fighter->CanSelect() || IsInSet(fighter)) continue;
        const float s = (fighter->transform().position() - from).SqrMagnitude();
        // With a limit of 100, fighters up to 10 units away pass.
        if (bDistanceLimit && s > limit) continue;
        if (bIsInCameraView && !fighter->IsInCameraView()) continue;
        // The comparison is strict, so of two equally distant fighters the one met first stays.
        if (!best || s < bestDistance) {
            best = fighter;
            bestDistance = s;
        }
    }
    return best;
}

bool CameraTargetControl::SelectDoor() {
    Game::BattleStageControl* stage = Game::BattleStageControl::Instance();
    const Game::LevelDesignControl* design = stage ? stage->LevelDesignControl.Get() : nullptr;
    Game::GameCameraControl* camera = Camera();
    if (!design || !camera) return false;
    // List order decides here, not distance.
    for (const auto& point : design->TransferPointControls) {
        if (!point || !point->gameObject().activeInHierarchy()) continue;
        camera->FaceTo(point->gameObject());
        return true;
    }
    return false;
}

} // namespace Battle
