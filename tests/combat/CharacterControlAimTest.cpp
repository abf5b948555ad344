/*
 * Checks which source AttackDirection takes its aim from: the camera's focus target, the joystick
 * or the fighter's own movement. The fixture wires camera, input and main character into the
 * stage, and each test then changes just the focus, the stick or the movement. The monster is the
 * counterpart that must ignore both camera and stick.
 */
#include <gtest/gtest.h>

#include <string>

#include "FighterFixture.h"
#include "combat/data/SkillStaticData.h"
#include "presentation/GameCameraControl.h"
#include "presentation/UserControl.h"

namespace {

using Game::CharacterControl;

// The main character and a monster on a battle stage with a camera (turned a quarter to the right, so the
// joystick's up is the world's +x) and the input.
class AimTest : public combat_test::FighterTest {
protected:
    AimTest() {
        stage = MakeStage();
        camera = eng::GameObject::Create("Camera")->AddComponent<Game::GameCameraControl>();
        camera->transform().SetEulerAngles({0, 90, 0});
        stage->GameCameraControl.Reset(camera);
        input = stage->gameObject().AddComponent<Game::UserControl>();
        stage->UserControl.Reset(input);
        main = MakeReadyFighter("Main");
        stage->MainPlayerControl.Reset(main);
        monster = MakeReadyFighter("Monster");
        monster->SetCamp(Game::CampEnum::ENEMY_CAMP);
        main->transform().SetPosition({1, 0, 1});
        // From main to monster is (3, 2, 4). With the height dropped that is (3, 0, 4), a vector
        // of length 5, so a normalised result would be easy to tell apart.
        monster->transform().SetPosition({4, 2, 5});
    }
    Game::BattleStageControl* stage = nullptr;
    Game::GameCameraControl* camera = nullptr;
    Game::UserControl* input = nullptr;
    CharacterControl* main = nullptr;
    CharacterControl* monster = nullptr;
};

void ExpectNear(eng::Vector3 actual, eng::Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST_F(AimTest, TheMainCharacterAimsAtTheFocusTargetOnTheGroundUnlessTheSkillCancelsIt) {
    Game::SkillStaticData aimed;
    Game::SkillStaticData free;
    free.CancelAutoSelectTarget = true;
    camera->SetFocusTarget(monster);
    input->NowMoveVector = {0, 1};

    // Not normalised: the whole way to the target, the height difference dropped.
    ExpectNear(main->AttackDirection(&aimed), {3, 0, 4});
    ExpectNear(main->AttackDirection(&free), {1, 0, 0});
    // A skill that cancels the target does not fall back to it when the stick is idle: the aim is
    // zero.
    input->NowMoveVector = {0, 0};
    ExpectNear(main->AttackDirection(&free), {0, 0, 0});
}

TEST_F(AimTest, WithoutAFocusTargetTheMainCharacterAimsAlongTheJoystick) {
    Game::SkillStaticData aimed;
    // Half a push still gives a direction of length 1, so how far the stick is pushed does not
    // matter to the aim.
    input->NowMoveVector = {0, 0.5f};
    ExpectNear(main->AttackDirection(&aimed), {1, 0, 0});
}

TEST_F(AimTest, EveryOtherFighterAimsAlongItsMoveDirection) {
    Game::SkillStaticData aimed;
    // The focus is set on purpose, to show that it does not steer the monster. Its move of (0, 0,
    // -3) comes back as the unit direction (0, 0, -1).
    camera->SetFocusTarget(main);
    monster->Move({0, 0, -3});
    ExpectNear(monster->AttackDirection(&aimed), {0, 0, -1});
}

} // namespace
