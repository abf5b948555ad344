/*
 * Checks how joystick input becomes the move direction of the main fighter and when it is ignored.
 * The fixture wires stage, camera, input, fighter and joystick together by hand; a test then calls
 * Init to bind the input to the fighter and the joystick's events, and drives it through those
 * events or by calling the handlers directly. The parameterised cases skip the binding and only
 * compare the direction worked out from the stick and the camera.
 */
#include <gtest/gtest.h>

#include <string>

#include "combat/FighterFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "presentation/AutoFightControl.h"
#include "presentation/BattleHUDControl.h"
#include "presentation/GameCameraControl.h"
#include "presentation/JoystickControl.h"
#include "presentation/UserControl.h"

namespace {

using eng::Vector2;
using eng::Vector3;

// The controlled fighter on a battle stage with a camera, the input and a display holding a joystick.
class UserControlTest : public combat_test::FighterTest {
protected:
    UserControlTest() {
        stage = MakeStage();
        camera = eng::GameObject::Create("Camera")->AddComponent<Game::GameCameraControl>();
        stage->GameCameraControl.Reset(camera);
        input = stage->gameObject().AddComponent<Game::UserControl>();
        stage->UserControl.Reset(input);
        main = MakeReadyFighter("Main");
        stage->MainPlayerControl.Reset(main);
        eng::GameObject* display = eng::GameObject::Create("BattleHUDControl");
        hud = display->AddComponent<Game::BattleHUDControl>();
        hud->SetEnabled(false); // only the holder of the joystick here
        eng::GameObject* area = eng::GameObject::Create("JoystickControl", display);
        eng::ui::RectTransform::Of(*area);
        joystick = area->AddComponent<Game::JoystickControl>();
        hud->MoveJoystick.Reset(joystick);
        stage->BattleHUDControl.Reset(hud);
        Step();
    }

    // Reads the direction stored in the fighter, not its position, so a test can ask right after
    // an input without stepping the engine.
    bool Moving() const { return main->m_MoveDirection.SqrMagnitude() > 0; }

    Game::BattleStageControl* stage = nullptr;
    Game::GameCameraControl* camera = nullptr;
    Game::UserControl* input = nullptr;
    Game::CharacterControl* main = nullptr;
    Game::BattleHUDControl* hud = nullptr;
    Game::JoystickControl* joystick = nullptr;
};

struct DirectionCase {
    const char* name;
    Vector3 cameraEuler;
    Vector2 input;
    Vector3 expected;
};

class MoveDirectionTest : public UserControlTest, public ::testing::WithParamInterface<DirectionCase> {};

TEST_P(MoveDirectionTest, IsTheInputTurnedByTheCameraNormalisedThenFlattened) {
    const DirectionCase& c = GetParam();
    camera->transform().SetEulerAngles(c.cameraEuler);
    input->NowMoveVector = c.input;
    const Vector3 direction = input->GetNowMoveDirection();
    EXPECT_NEAR(direction.x, c.expected.x, 1e-4f);
    // Compared exactly, unlike x and z: the height is dropped to zero, not left as a small
    // remainder of the rotation.
    EXPECT_EQ(direction.y, 0.0f);
    EXPECT_NEAR(direction.z, c.expected.z, 1e-4f);
}

// In Level the stick (0.3, 0.4) has length 0.5 and is scaled to (0.6, 0.8). Flattening comes after
// that scaling and the length is not restored, which is why PitchedDown gives 0.5 and not 1. A
// pitch leaves the camera's right axis level, so PitchedSideways keeps its full length. Centred
// has no length to divide by and must give zero.
INSTANTIATE_TEST_SUITE_P(
    Cameras, MoveDirectionTest,
    ::testing::Values(DirectionCase{"Level", {0, 0, 0}, {0.3f, 0.4f}, {0.6f, 0, 0.8f}},
                      DirectionCase{"TurnedRight", {0, 90, 0}, {0, 1}, {1, 0, 0}},
                      // Pitched down 60 degrees: forward keeps only cos 60 of its length on the ground.
                      DirectionCase{"PitchedDown", {60, 0, 0}, {0, 1}, {0, 0, 0.5f}},
                      DirectionCase{"PitchedSideways", {60, 0, 0}, {-1, 0}, {-1, 0, 0}},
                      DirectionCase{"Centred", {60, 90, 0}, {0, 0}, {0, 0, 0}}),
    [](const ::testing::TestParamInfo<DirectionCase>& param) { return std::string(param.param.name); });

TEST_F(UserControlTest, TheDisplaysJoystickSteersOnceBoundAndABindingAgainDoesNotListenTwice) {
    input->Init(main);
    // The second call must leave one listener per event; with two, each joystick movement would be
    // handled twice.
    input->Init(main);
    EXPECT_EQ(joystick->OnStartJoystickMovement.ListenerCount(), 1u);
    EXPECT_EQ(joystick->OnEndJoystickMovement.ListenerCount(), 1u);
    joystick->OnStartJoystickMovement.Invoke({1, 0});
    EXPECT_TRUE(input->m_IsJoystickMove);
    EXPECT_TRUE(Moving());
    joystick->OnEndJoystickMovement.Invoke({1, 0});
    EXPECT_FALSE(input->m_IsJoystickMove);
}

TEST_F(UserControlTest, ADestroyedInputStopsListeningToTheJoystick) {
    input->Init(main);
    engine->Destroy(input);
    // The step lets the destruction take effect before the listeners are counted.
    Step();
    EXPECT_EQ(joystick->OnJoystickMovement.ListenerCount(), 0u);
    joystick->OnJoystickMovement.Invoke({1, 0}); // nothing left to call
}

TEST_F(UserControlTest, DuringAutoFightACentredJoystickLeavesTheMoveButTheReleaseStillStopsTheWalk) {
    input->Init(main);
    main->Move({0, 0, 1});
    ASSERT_TRUE(Moving());
    input->OnStartJoystickMovement({0, 0});
    EXPECT_FALSE(Moving()) << "without auto-fight a centred joystick stops the fighter";

    // From here on the stage counts as auto-playing, so the same centred stick must now leave the
    // direction alone.
    stage->AutoFightControl.Reset(stage->gameObject().AddComponent<Game::AutoFightControl>());
    ASSERT_TRUE(stage->IsAutoPlaying());
    main->Move({0, 0, 1});
    eng::Animator* animator = AnimatorOf(main);
    // Set by hand so that the release has a walk flag to clear.
    animator->SetBool("Move", true);
    input->OnJoystickMovement({0, 0});
    // Still the direction given by Move above, as a centred stick did not overwrite it.
    EXPECT_TRUE(Moving());
    input->OnEndJoystickMovement({0, 0});
    EXPECT_FALSE(animator->GetBool("Move"));
}

TEST_F(UserControlTest, ADeadFighterIgnoresTheJoystick) {
    input->Init(main);
    // Dead before the stick is touched, so neither the joystick flag nor a direction may be set by
    // the start event.
    main->CharacterData->DirectSetHP(0);
    input->OnStartJoystickMovement({1, 0});
    EXPECT_FALSE(input->m_IsJoystickMove);
    EXPECT_FALSE(Moving());
}

} // namespace
