#pragma once

#include <string>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Event.h"

namespace Game {

class UseSkillInfo;

class BattleHUDControl;
class CharacterControl;
class JoystickControl;

// The player's input in a battle, on the battle stage's object. Each frame, while the client is ready, the display
// exists and the controlled fighter lives, it reads the gamepad (when one is connected), the keys and the
// on-screen joystick: it moves the fighter relative to the camera, rolls the camera, presses the display's buttons
// and starts the charge skill; the test keys J (camera shake) and K (hit flash) act in every build, the developer keys
// only in a development run. Skills go through UseSkill: fired at once when the fighter is free, else queued as the
// running combo's next step once the running skill has passed half of its using time.
//
// The joystick reaches it through the three handlers, which the on-screen joystick (subscribed at Init) and
// scripted play call alike; while the on-screen joystick holds, its live Coordinates steer (so a hidden display
// stops the move), while scripted play holds, the coordinates it last passed.
class UserControl : public eng::Component {
public:
    // Copies of the controlled fighter's hot-key skills, normal-attack combo steps and charge skill.
    std::vector<std::string> Skills;
    std::vector<std::string> NormalSkillIDs;
    std::string ChargeSkillID;
    eng::Ref<Game::CharacterControl> CharacterControl;
    eng::Ref<Game::BattleHUDControl> BattleHUDControl;
    // The last input direction in screen terms (x right, y up), each part in -1..1. Auto-fight reads it.
    eng::Vector2 NowMoveVector{};
    // Between the joystick's start and end events.
    bool m_IsJoystickMove = false;
    // The gamepad's stick counts as pushed beyond this (exactly this is centred).
    static constexpr float GamepadDeadZone = 0.3f;

    // Binds the input to the fighter: takes the stage's display, listens to its joystick, gives both attack-
    // button groups the fighter and copies its skill lists. Called again when the controlled fighter changes.
    void Init(Game::CharacterControl* inTarget);
    // The input direction turned by the camera's rotation, normalised, with its vertical part then set to 0.
    eng::Vector3 GetNowMoveDirection() const;

    // Uses the skill now when the fighter is free; while a skill runs, queues it as the next skill when the
    // running one may take a next step (the first normal step then means the step after the running one).
    // A charge skill goes to UseCharge along the input direction. Nothing for an id without a row.
    void UseSkill(const std::string& inSkillIndex);
    // Starts the skill now toward the fighter's attack direction and the camera's target; false while a skill is
    // in use, without a row, or when the fighter refuses it.
    bool ProcessFire(const std::string& inSkillIndex);
    // Turns the fighter to the direction and starts the charge skill; nothing while that charge runs.
    void UseCharge(const std::string& inSkillIndex, eng::Vector3 inDirection);
    // The controlled fighter's charge skill, when it has one.
    void ProcessCharge();
    // The display's charge button.
    void OnChargeButtonClick() { ProcessCharge(); }
    // The A button: on press, the first normal-attack step; release does nothing.
    void OnNormalAtkButtonClick(bool inIsPress);
    void OnSkillButtonPress(const std::string& inSkillIndex, bool inIsPress);

    // The joystick: held from the start event to the end event, with its coordinates (each part -1..1). Ignored
    // while the controlled fighter is dead.
    void OnStartJoystickMovement(eng::Vector2 coordinates);
    void OnJoystickMovement(eng::Vector2 coordinates);
    void OnEndJoystickMovement(eng::Vector2 coordinates);
    // The controlled fighter has started a skill: told to the tutorial and counted for the stage's statistics.
    void OnUseSkill(const UseSkillInfo& info);
    int UsedSkillCount = 0;

    // Mouse steering (may be bound in a template): while the primary button is held, the pointer's movement of
    // the frame (when longer than 2 pixels) steers like the joystick; on release the direction becomes zero.
    void TestMove();
    // Turns the stage object by a screen delta times 0.3 degrees (y to the pitch, x to the yaw).
    void RotationCameraFromDeltaPosition(eng::Vector2 inDelta);

    std::string_view TypeName() const override { return "UserControl"; }
    // While the client is ready, the stage and the display bound at Init exist and the controlled fighter lives.
    void Update() override;
    void OnDestroy() override;

private:
    void ScreenDirectionMove(eng::Vector2 direction);
    // The key, gamepad and joystick step.
    void KeyAndJoystick(Game::CharacterControl& fighter);
    // Gamepad axes and buttons; returns the left stick's direction.
    eng::Vector2 Gamepad();
    // The keys that act only in a development run.
    void DeveloperKeys(Game::CharacterControl& fighter);
    void ListenToJoystick(Game::JoystickControl* joystick);
    void StopListening();

    // The coordinates scripted play last passed, and whether the on-screen joystick holds now.
    eng::Vector2 joystick_{};
    bool heldByJoystick_ = false;
    eng::Ref<Game::JoystickControl> listened_;
    eng::Event<eng::Vector2>::ListenerId startId_ = 0, moveId_ = 0, endId_ = 0;
    eng::Vector2 testMove_{};
};
ENG_REGISTER_COMPONENT(UserControl)

} // namespace Game
