#pragma once

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Game {

class UseSkillInfo;

class BattleHUDControl;
class CharacterControl;

// The player's input in a battle, on the battle stage's object: each frame it reads the joystick (or the keys A,
// D, W, S) and moves the controlled fighter relative to the camera. The joystick reaches it through the three
// handlers, which the on-screen joystick and scripted play call alike. So far movement only; skills, charge and
// the gamepad land with the battle controls.
class UserControl : public eng::Component {
public:
    eng::Ref<Game::CharacterControl> CharacterControl;
    eng::Ref<Game::BattleHUDControl> BattleHUDControl;
    // The last input direction in screen terms (x right, y up), each part in -1..1.
    eng::Vector2 NowMoveVector{};
    bool m_IsJoystickMove = false;

    // Binds the input to the fighter and takes the stage's display.
    void Init(Game::CharacterControl* inTarget);
    // The input direction turned by the camera's rotation, normalised, with its vertical part then set to 0.
    eng::Vector3 GetNowMoveDirection() const;

    // The joystick: held from the start event to the end event, with its coordinates (each part -1..1).
    void OnStartJoystickMovement(eng::Vector2 coordinates);
    void OnJoystickMovement(eng::Vector2 coordinates);
    void OnEndJoystickMovement(eng::Vector2 coordinates);
    // The display's charge button: the controlled fighter's charge skill. So far nothing; charging lands with the
    // battle controls.
    void OnChargeButtonClick() {}
    // The controlled fighter has started a skill; counted for the stage's statistics.
    void OnUseSkill(const UseSkillInfo& info);
    int UsedSkillCount = 0;

    std::string_view TypeName() const override { return "UserControl"; }
    // While the client is ready and the controlled fighter lives. The display is not needed to move: a stage
    // whose display could not be made is still played.
    void Update() override;

private:
    void ScreenDirectionMove(eng::Vector2 direction);

    eng::Vector2 joystick_{};
};
ENG_REGISTER_COMPONENT(UserControl)

} // namespace Game
