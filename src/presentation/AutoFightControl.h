#pragma once

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace Game {

class TransferPointControl;

// The main player's automatic fighting, on the battle stage's object, on while the component is enabled. Each frame
// of a running battle with the display shown and the main player alive: nothing while the player steers with the
// joystick; standing still while the attack button is held; else walking to a remembered open transfer point, or
// choosing a target, closing in to reach and attacking through the button policy the player's touches use. An open
// transfer point is looked for at most once a second while the camera has no focus target. Random choices (the
// king-mode presses) come from the shared generator, so a seeded run replays. Main thread.
class AutoFightControl : public eng::Component {
public:
    // The stored setting, after the account id: 1 is on at a battle's start, anything else off.
    static constexpr const char* InitAutoFightKey = "InitAutoFight";

    // The transfer point being walked to, or none.
    eng::Ref<Game::TransferPointControl> TransferPointControl;
    // Game time from which the next search for an open transfer point may run.
    float LastCheckDoorTime = 0;

    // The account's stored choice (under its id followed by InitAutoFightKey; 1 is on): whether automatic
    // fighting is on when a battle starts. Off without an account, and then nothing is stored.
    static bool InitAutoFight();
    static void SetInitAutoFight(bool value);

    // The main player faces the direction and moves along it (the zero vector stops it).
    void Move(eng::Vector3 inDirection);
    // One fighting step: a target chosen when the camera has none; out of reach (and no enemy right ahead) the
    // player closes in, in reach it attacks (king mode: A, B or charge at random).
    void UpdateFight();
    // A ray from the main player's position raised by 0.5 along its facing, inLengtht long, meets something on the
    // layers "EnemyBoss", "Enemy" or "EnemyPlayer".
    bool IsHitEnemy(float inLengtht);

    std::string_view TypeName() const override { return "AutoFightControl"; }
    // Switched on: the joystick vector starts at zero.
    void OnEnable() override;
    void Update() override;
};
ENG_REGISTER_COMPONENT(AutoFightControl)

} // namespace Game
