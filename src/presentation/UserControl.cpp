#include "presentation/UserControl.h"

#include "combat/CharacterControl.h"
#include "combat/UseSkillInfo.h"
#include "core/GameControl.h"
#include "engine/anim/Animator.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "presentation/BattleHUDControl.h"
#include "presentation/CharacterAnimatorControl.h"
#include "presentation/GameCameraControl.h"
#include "stage/BattleStageControl.h"
#include "stage/StageMissionControl.h"

namespace Game {

void UserControl::Init(Game::CharacterControl* inTarget) {
    CharacterControl.Reset(inTarget);
    BattleStageControl* stage = BattleStageControl::Instance();
    BattleHUDControl = stage ? stage->BattleHUDControl : eng::Ref<Game::BattleHUDControl>();
}

eng::Vector3 UserControl::GetNowMoveDirection() const {
    eng::Vector3 direction{NowMoveVector.x, 0, NowMoveVector.y};
    BattleStageControl* stage = BattleStageControl::Instance();
    if (Game::GameCameraControl* camera = stage ? stage->GameCameraControl.Get() : nullptr)
        direction = camera->transform().rotation() * direction;
    direction = direction.Normalized();
    direction.y = 0;
    return direction;
}

void UserControl::OnStartJoystickMovement(eng::Vector2 coordinates) {
    if (CharacterControl && CharacterControl->IsDead()) return;
    m_IsJoystickMove = true;
    joystick_ = coordinates;
    ScreenDirectionMove(coordinates);
}

void UserControl::OnJoystickMovement(eng::Vector2 coordinates) {
    if (CharacterControl && CharacterControl->IsDead()) return;
    joystick_ = coordinates;
    ScreenDirectionMove(coordinates);
}

void UserControl::OnEndJoystickMovement(eng::Vector2 /*coordinates*/) {
    if (CharacterControl && CharacterControl->IsDead()) return;
    m_IsJoystickMove = false;
    joystick_ = {};
    if (CharacterControl)
        if (CharacterAnimatorControl* animator = CharacterControl->CharacterAnimatorControl()) animator->StopMove();
}

void UserControl::ScreenDirectionMove(eng::Vector2 direction) {
    Game::CharacterControl* fighter = CharacterControl.Get();
    BattleStageControl* stage = BattleStageControl::Instance();
    if (!fighter || !stage) return;
    const bool still = direction.x == 0 && direction.y == 0;
    if (stage->IsAutoPlaying() && still) return;
    NowMoveVector = direction;
    if (CharacterAnimatorControl* control = fighter->CharacterAnimatorControl())
        if (eng::Animator* animator = control->Animator();
            animator && animator->HasParameter("EnterToMove", eng::AnimatorParameterType::Bool))
            animator->SetBool("EnterToMove", !still);
    fighter->Move(GetNowMoveDirection());
}

void UserControl::Update() {
    GameControl* control = GameControl::Existing();
    Game::CharacterControl* fighter = CharacterControl.Get();
    if (!control || !control->GameReady || !BattleStageControl::Instance() || !fighter || fighter->IsDead()) return;
    eng::Vector2 direction = joystick_;
    if (!m_IsJoystickMove) {
        const eng::Input& input = eng::Input::Get();
        direction.x = input.GetKey(eng::KeyCode::D) ? 1.0f : input.GetKey(eng::KeyCode::A) ? -1.0f : 0.0f;
        direction.y = input.GetKey(eng::KeyCode::S) ? -1.0f : input.GetKey(eng::KeyCode::W) ? 1.0f : 0.0f;
    }
    NowMoveVector = direction;
    ScreenDirectionMove(direction);
}

} // namespace Game

namespace Game {

void UserControl::OnUseSkill(const UseSkillInfo& info) {
    ++UsedSkillCount;
    BattleStageControl* stage = BattleStageControl::Instance();
    if (stage && stage->StageMissionControl) stage->StageMissionControl->OnUseSkill(info.SkillID);
}

} // namespace Game
