/*
 * Checks how a fighter stores a move, turns, picks its speed and turns these into motion within a
 * frame. Move and Rotation record a direction and a target facing (m_MoveDirection and
 * m_Rotation), and the frame later applies both to the transform. Most tests therefore read the
 * stored values right after the call, and the frame test alone steps the engine. The case tables
 * carry the boundary values: turn thresholds, yaws on both sides of zero and speeds with a
 * missile's share.
 */
#include <gtest/gtest.h>

#include <string>

#include "FighterFixture.h"
#include "character/data/CharacterData.h"
#include "character/data/CharacterStaticData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "presentation/CharacterAnimatorControl.h"

namespace {

using combat_test::FighterTest;
using Game::CharacterControl;

void ExpectDirectionNear(eng::Vector3 actual, eng::Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

// ---- moving ----

struct MoveCase {
    const char* name;
    eng::Vector3 delta;
    // When false, the test switches the animator off before the move, which is what holds the
    // fighter.
    bool canMove;
    eng::Vector3 direction;
    // Whether the animator's Move flag should be on afterwards, which also selects the checks that
    // apply.
    bool running;
};

class MoveTest : public FighterTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(MoveTest, StoresTheFlattenedDirectionOrStopsEverything) {
    const MoveCase& c = GetParam();
    CharacterControl* fighter = MakeReadyFighter();
    fighter->transform().SetEulerAngles({0, 40, 0});
    // A run in progress that the stop has to clear, and a target facing elsewhere.
    fighter->Move({0, 0, 1});
    ASSERT_TRUE(AnimatorOf(fighter)->GetBool("Move"));
    // Set by hand so that both outcomes have something to clear: a run and a stop must each end
    // the sideways walk.
    AnimatorOf(fighter)->SetBool("Walk_left", true);
    // An animator that is switched off limits the fighter's motion.
    if (!c.canMove) AnimatorOf(fighter)->SetEnabled(false);

    fighter->Move(c.delta);

    ExpectDirectionNear(fighter->m_MoveDirection, c.direction);
    if (!c.running) {
        // A stop also takes the present facing as the target facing, so the fighter does not go on
        // turning after it stands still.
        EXPECT_FLOAT_EQ(fighter->m_Rotation.EulerAngles().y, fighter->transform().eulerAngles().y);
        // The flags are cleared while the animator is on; one switched off keeps its state until it is back.
        AnimatorOf(fighter)->SetEnabled(true);
        if (c.canMove) {
            EXPECT_FALSE(AnimatorOf(fighter)->GetBool("Move"));
            EXPECT_FALSE(AnimatorOf(fighter)->GetBool("Walk_left"));
        }
    } else {
        EXPECT_TRUE(AnimatorOf(fighter)->GetBool("Move"));
        EXPECT_FALSE(AnimatorOf(fighter)->GetBool("Walk_left"));
    }
}

// In the first case (3, 4, 0) has length 5 and becomes (0.6, 0.8, 0), then loses its height and
// ends as (0.6, 0, 0). It is not scaled back to length 1, so a steep move gives a shorter
// direction along the ground.
INSTANTIATE_TEST_SUITE_P(Deltas, MoveTest,
                         ::testing::Values(MoveCase{"NormalisedThenFlattened", {3, 4, 0}, true, {0.6f, 0, 0}, true},
                                           MoveCase{"AlongTheGround", {0, 0, -2}, true, {0, 0, -1}, true},
                                           MoveCase{"ZeroStops", {0, 0, 0}, true, {0, 0, 0}, false},
                                           MoveCase{"HeldFighterStops", {1, 0, 0}, false, {0, 0, 0}, false}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(FighterTest, ADeadFighterIgnoresMoveAndKeepsTheTargetFacingForItsRevival) {
    CharacterControl* fighter = MakeReadyFighter();
    fighter->Move({1, 0, 0});
    fighter->CharacterData->DirectSetHP(0);
    // On a living fighter a zero move clears the direction. Here the earlier (1, 0, 0) has to
    // survive, which shows that the call was ignored.
    fighter->Move({0, 0, 0});
    ExpectDirectionNear(fighter->m_MoveDirection, {1, 0, 0});

    const eng::Quaternion target = eng::Quaternion::Euler(0, 120, 0);
    fighter->Rotation(target, true);
    // The target facing is stored at 120 while the body stays at yaw 0, even though the call
    // passes true as its second argument.
    EXPECT_FLOAT_EQ(fighter->m_Rotation.EulerAngles().y, 120);
    EXPECT_NEAR(fighter->transform().eulerAngles().y, 0, 1e-3f);
}

TEST_F(FighterTest, FaceToIgnoresAVerticalDirection) {
    CharacterControl* fighter = MakeReadyFighter();
    fighter->transform().SetEulerAngles({0, 30, 0});
    // Keeps the stored target in line with the yaw just set on the transform, so both start from
    // 30.
    fighter->m_Rotation = fighter->transform().rotation();
    // Straight up has no part along the ground and so gives no yaw. The facing of 30 must stay
    // instead of jumping to some default.
    fighter->FaceToImmediately({0, 1, 0});
    EXPECT_NEAR(fighter->transform().eulerAngles().y, 30, 1e-3f);
    // Yaw 0 faces +z, so +x is a yaw of 90.
    fighter->FaceToImmediately({1, 0, 0});
    EXPECT_NEAR(fighter->transform().eulerAngles().y, 90, 1e-3f);
}

// ---- turning ----

struct TurnCase {
    const char* name;
    // Facing and target are yaws in degrees, and their plain difference decides the turn.
    float facing;
    float target;
    const char* trigger; // none: no turn animation
};

class TurnTest : public FighterTest, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(TurnTest, LargeTurnsPlayTheTurnAnimationOfTheirSide) {
    const TurnCase& c = GetParam();
    CharacterControl* fighter = MakeReadyFighter();
    // Turn animations are opt-in per fighter. Without this flag no trigger would fire in any case
    // of the table.
    fighter->IsRotationMotion = true;
    fighter->transform().SetEulerAngles({0, c.facing, 0});

    fighter->Rotation(eng::Quaternion::Euler(0, c.target, 0), false);

    eng::Animator* animator = AnimatorOf(fighter);
    const std::string fired = animator->IsTriggerSet("Turn_Left")    ? "Turn_Left"
                              : animator->IsTriggerSet("Turn_Right") ? "Turn_Right"
                                                                     : "";
    // A null trigger is mapped to empty text before the comparison, because a std::string must not
    // be built from a null pointer.
    EXPECT_EQ(fired, c.trigger ? c.trigger : "");
}

// The side comes from facing minus target without wrapping at 360. From 350 to 10 that is 340, a
// left turn, and from 10 to 350 it is -340, a right turn, although both are 20 degrees apart on
// the circle. The difference has to go past 20: 20 to 0 gives exactly 20 and fires nothing, 0 to
// 21 gives -21 and turns right.
INSTANTIATE_TEST_SUITE_P(Yaws, TurnTest,
                         ::testing::Values(TurnCase{"WrappingUpIsALeftTurn", 350, 10, "Turn_Left"},
                                           TurnCase{"WrappingDownIsARightTurn", 10, 350, "Turn_Right"},
                                           TurnCase{"ExactlyTheThresholdIsNoTurn", 20, 0, nullptr},
                                           TurnCase{"NegativeThresholdIsNoTurn", 0, 20, nullptr},
                                           TurnCase{"JustPastItTurns", 0, 21, "Turn_Right"}),
                         [](const auto& p) { return std::string(p.param.name); });

// Same yaws as the left turn in the table, but IsRotationMotion is left at its default, so neither
// trigger may fire.
TEST_F(FighterTest, TurnsNeedTheTemplatesRotationMotion) {
    CharacterControl* fighter = MakeReadyFighter();
    fighter->transform().SetEulerAngles({0, 350, 0});
    fighter->Rotation(eng::Quaternion::Euler(0, 10, 0), false);
    EXPECT_FALSE(AnimatorOf(fighter)->IsTriggerSet("Turn_Left"));
    EXPECT_FALSE(AnimatorOf(fighter)->IsTriggerSet("Turn_Right"));
}

TEST_F(FighterTest, SmoothRotationIsDoneWithinSevenDegreesWithoutWrapping) {
    CharacterControl* fighter = MakeReadyFighter();
    // Sets the body's yaw and the stored target directly, so no frame runs and nothing moves
    // between setting and asking.
    const auto done = [&](float facing, float target) {
        fighter->transform().SetEulerAngles({0, facing, 0});
        fighter->m_Rotation = eng::Quaternion::Euler(0, target, 0);
        return fighter->IsSmoothRotationDone();
    };
    EXPECT_TRUE(done(100, 106));
    EXPECT_FALSE(done(100, 108));
    // These yaws are 2 degrees apart on the circle, but their plain difference is 358, so the turn
    // does not count as done.
    EXPECT_FALSE(done(359, 1));
}

// ---- speeds ----

struct SpeedCase {
    const char* name;
    Game::EWalkType walk;
    // Added on top by NowSpeed() and not stored in CharacterSpeed, which is why the test checks
    // the two separately.
    float missileBind;
    float speed;
    // The expected value is the total speed divided by the row's SPEED of 6. Walking gives 2 / 6,
    // and a missile's 3 on top of 6 gives 9 / 6 = 1.5.
    float animationSpeed;
};

class SpeedTest : public FighterTest, public ::testing::WithParamInterface<SpeedCase> {};

TEST_P(SpeedTest, SpeedsFollowTheWalkTypeAndDriveTheAnimationSpeed) {
    const SpeedCase& c = GetParam();
    CharacterControl* fighter = MakeFighter();
    fighter->Init(Data("RUNNER", "9001"), Game::CampEnum::PLAYER_CAMP, true);

    fighter->SetWalkType(c.walk);
    fighter->SetMissileBindSpeed(c.missileBind);

    EXPECT_FLOAT_EQ(fighter->CharacterSpeed, c.speed);
    EXPECT_FLOAT_EQ(fighter->NowSpeed(), c.speed + c.missileBind);
    // The character row's own SPEED is 6.
    EXPECT_NEAR(AnimatorOf(fighter)->GetFloat("Speed"), c.animationSpeed, 1e-5f);
    // The attack animation keeps its normal rate whatever the walking speed is.
    EXPECT_FLOAT_EQ(AnimatorOf(fighter)->GetFloat("AttackSpeed"), 1);
}

INSTANTIATE_TEST_SUITE_P(WalkTypes, SpeedTest,
                         ::testing::Values(SpeedCase{"Running", Game::EWalkType::WalkType_None, 0, 6, 1},
                                           SpeedCase{"WalkingForward", Game::EWalkType::WalkType_Forward, 0, 2,
                                                     2.0f / 6},
                                           SpeedCase{"WalkingLeft", Game::EWalkType::WalkType_Left, 0, 2, 2.0f / 6},
                                           SpeedCase{"CarriedByAMissile", Game::EWalkType::WalkType_None, 3, 6, 1.5f}),
                         [](const auto& p) { return std::string(p.param.name); });

// Walking and turning must be held by the same conditions. Each case brings a new fighter into its
// run first and applies its hold afterwards, so the single frame that follows differs only by the
// hold.
TEST_F(FighterTest, AFramesWalkAndTurnBothFollowWhetherTheFighterCanMove) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because none of the lambdas captures anything.
        void (*hold)(CharacterControl& fighter); // what stops the fighter, set before the frame
        bool walks;                              // and turns toward its target facing
    };
    const Case cases[] = {
        {"nothing holds it", [](CharacterControl&) {}, true},
        {"its animator is off", [](CharacterControl& f) { AnimatorOf(&f)->SetEnabled(false); }, false},
        {"a missile binds it",
         [](CharacterControl& f) { f.CharacterAnimatorControl()->BindMissileTime = eng::Time::time() + 1; }, false},
        {"a hit limits its motion",
         [](CharacterControl& f) {
             // The flag and the time limit are set together, with the limit one second ahead so
             // that it still holds during the measured frame.
             f.CharacterAnimatorControl()->IsIdleHit = true;
             f.CharacterAnimatorControl()->MotionMoveLimitTime = eng::Time::time() + 1;
         },
         false},
        // Last: the row stays a sub-character's for the rest of the test.
        {"it is a sub-character",
         [](CharacterControl& f) { f.CharacterData->CharacterStaticData()->SubCharacter = true; }, false},
    };
    MakeStage(); // fighters take their frame only in a battle
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CharacterControl* fighter = MakeFighter(c.name);
        fighter->Init(Data("RUNNER", "9001"), Game::CampEnum::PLAYER_CAMP, true);
        ASSERT_NE(fighter->CharacterData->CharacterStaticData(), nullptr);
        fighter->Move({1, 0, 0});
        Step(10); // into the run
        // Without this check a fighter that never reached its run would stand still and make the
        // held cases pass for the wrong reason.
        ASSERT_TRUE(fighter->CharacterAnimatorControl()->IsInWalkMoveState());
        // The run may have turned the body already, so its yaw goes back to 0 with the target at
        // 90. Any turn in the next frame then shows as a yaw above 1.
        fighter->transform().SetEulerAngles({0, 0, 0});
        fighter->m_Rotation = eng::Quaternion::Euler(0, 90, 0);
        c.hold(*fighter);
        const eng::Vector3 before = fighter->transform().position();
        Step();
        const eng::Vector3 after = fighter->transform().position();
        EXPECT_EQ(after.x > before.x, c.walks) << before.x << " to " << after.x;
        EXPECT_EQ(fighter->transform().eulerAngles().y > 1, c.walks) << fighter->transform().eulerAngles().y;
        // Destruction takes effect with the step, so the old fighter is gone from the stage before
        // the next case makes its own.
        eng::Destroy(&fighter->gameObject());
        Step();
    }
}

TEST_F(FighterTest, ASpeedBelowZeroMovesNothing) {
    CharacterControl* fighter = MakeReadyFighter();
    fighter->Move({1, 0, 0});
    // The missile's share is added to the fighter's own speed, and -10 takes the sum below zero.
    // GetNowSpeed answers 0 then, so the fighter does not slide backwards.
    fighter->SetMissileBindSpeed(-10);
    EXPECT_FLOAT_EQ(fighter->GetNowSpeed(), 0);
}

} // namespace
