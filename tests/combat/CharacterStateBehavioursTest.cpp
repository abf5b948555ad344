/*
 * Tests what the state behaviours of an animator controller do to the fighter on the same object:
 * limit its movement, hold it invincible or end the start of its skill. RootFighter builds a
 * fighter around a controller given as JSON and keeps its animator and animator control for the
 * test. A test then sets a trigger, steps the engine and reads the result from the fighter, so the
 * effect of a trigger is read only after a Step. The last test puts similar questions to the
 * controller in the resources folder.
 */
#include <gtest/gtest.h>

#include <string>

#include "FighterFixture.h"
#include "combat/CharacterStateBehaviours.h"
#include "engine/anim/StateBehaviour.h"
#include "engine/base/Log.h"

namespace {

using Game::CharacterControl;

// A controller of the tests: "Idle" goes to "Recover" (a 1 s clip whose movement limit lifts at the cancel time)
// on "Recover", to "Dodge" (looping, invincible) on "Dodge" and to "Start" (the skill's start phase) on "Start";
// "Stop" returns to "Idle" from each.
std::string StateBehaviourController(float cancel) {
    // The cancel time is spliced in as text: 0.6f becomes 0.600000, which JSON reads as a number.
    // Recover leaves by its exit time 1, the end of the clip, while Dodge and Start loop until
    // Stop. Only Idle leads to these three states, so a test has to be back in Idle before another
    // of them can begin.
    return R"({"parameters": [{"name": "Recover", "type": "Trigger"}, {"name": "Dodge", "type": "Trigger"},
                              {"name": "Start", "type": "Trigger"}, {"name": "Stop", "type": "Trigger"}],
      "layers": [{"name": "Base Layer", "default": "Idle", "states": [
        {"name": "Idle", "length": 1, "loop": true, "transitions": [
          {"to": "Recover", "conditions": [{"parameter": "Recover", "mode": "If"}]},
          {"to": "Dodge", "conditions": [{"parameter": "Dodge", "mode": "If"}]},
          {"to": "Start", "conditions": [{"parameter": "Start", "mode": "If"}]}]},
        {"name": "Recover", "length": 1,
         "behaviours": [{"type": "MoveLimit", "fields": {"CancelNormalizedTime": )" +
           std::to_string(cancel) + R"(}}],
         "transitions": [{"to": "Idle", "exitTime": 1}]},
        {"name": "Dodge", "length": 1, "loop": true, "behaviours": [{"type": "InvincibleNotify"}],
         "transitions": [{"to": "Idle", "conditions": [{"parameter": "Stop", "mode": "If"}]}]},
        {"name": "Start", "length": 1, "loop": true,
         "behaviours": [{"type": "StartSkillEndNotify"}, {"type": "IsInSkillStateNotify"},
                        {"type": "NormalAttackNotify"}, {"type": "SkillEndBehaviour"}],
         "transitions": [{"to": "Idle", "conditions": [{"parameter": "Stop", "mode": "If"}]}]}]}]})";
}

// Fighters whose animator plays a controller from the fighter's root object (or, on request, from a child).
class StateBehaviourTest : public combat_test::FighterTest {
protected:
    // Ends with one frame, so that a test begins with the controller already running. With onChild
    // the animator sits on a child object, away from the components the behaviours act on.
    CharacterControl* RootFighter(const std::string& controller, bool onChild = false) {
        eng::GameObject* object = eng::GameObject::Create("Hero");
        object->AddComponent<Game::CharacterSkillControl>();
        object->AddComponent<Game::CharacterStatusControl>();
        object->AddComponent<Game::CharacterAnimatorControl>();
        object->AddComponent<eng::CharacterBody>();
        eng::GameObject* holder = onChild ? eng::GameObject::Create("Model", object) : object;
        animator = holder->AddComponent<eng::Animator>();
        EXPECT_TRUE(animator->SetControllerJson(controller, "StateBehaviours.json"));
        auto* fighter = object->AddComponent<CharacterControl>();
        fighter->Init(Data("STILL"), Game::CampEnum::PLAYER_CAMP, true);
        animatorControl = fighter->CharacterAnimatorControl();
        // The limit counts only after an idle hit.
        animatorControl->IsIdleHit = true;
        Step();
        return fighter;
    }
    // The engine's clock as a float, to compare with InvincibilityTime, which holds a moment on
    // that clock and not a duration.
    float Now() const { return static_cast<float>(eng::Time::time()); }
    // Progress through the current state of layer 0 as a fraction of its clip. In the 1 s clips of
    // the test controller 0.6 is also 0.6 s.
    float StateTime() const { return animator->GetCurrentAnimatorStateInfo(0).normalizedTime; }

    // Both pointers are null until RootFighter has run, so a test calls it before it touches them.
    eng::Animator* animator = nullptr;
    Game::CharacterAnimatorControl* animatorControl = nullptr;
};

// Nothing is checked between limitedAt and freeFrom, which leaves room for the frame in which the
// limit lifts: with 0.6 and 0.64, a frame at 0.601 may go either way.
struct MoveLimitCase {
    float cancel;
    // Seconds into the 1 s state at which the limit is still on, and from which it is off while the state plays.
    float limitedAt;
    float freeFrom;
};

class MoveLimitTest : public StateBehaviourTest, public ::testing::WithParamInterface<MoveLimitCase> {};

TEST_P(MoveLimitTest, LimitsMovementUntilTheCancelTimeAndLiftsItWhileTheStatePlays) {
    const MoveLimitCase c = GetParam();
    CharacterControl* fighter = RootFighter(StateBehaviourController(c.cancel));
    EXPECT_FALSE(animatorControl->MotionMoveLimit());

    animator->SetTrigger("Recover");
    // The very short frame enters Recover with almost none of its clip played, so the limit can be
    // seen even with a cancel time of 0.
    Step(1, 0.001f);
    ASSERT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Recover"));
    EXPECT_TRUE(animatorControl->MotionMoveLimit()) << "the entry sets the limit";
    EXPECT_FALSE(fighter->CanMove());

    bool sawLimitedLate = false;
    bool sawFreeEarly = false;
    // 24 frames of 0.04 s add 0.96 s and stay short of the exit at 1 s, so Recover is still
    // playing in the last of them.
    for (int frame = 0; frame < 24; ++frame) {
        Step(1, 0.04f);
        ASSERT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Recover"));
        const float t = StateTime();
        if (t <= c.limitedAt && !animatorControl->MotionMoveLimit()) sawFreeEarly = true;
        if (t >= c.freeFrom && animatorControl->MotionMoveLimit()) sawLimitedLate = true;
    }
    EXPECT_FALSE(sawFreeEarly) << "free before " << c.limitedAt;
    EXPECT_FALSE(sawLimitedLate) << "limited from " << c.freeFrom;
    EXPECT_FALSE(animatorControl->MotionMoveLimit());
    EXPECT_TRUE(fighter->CanMove());
}

// In the second case no state time is at or below -1, so only the lift is checked, from 0.04 on.
INSTANTIATE_TEST_SUITE_P(Cases, MoveLimitTest,
                         ::testing::Values(MoveLimitCase{0.6f, 0.6f, 0.64f}, MoveLimitCase{0.0f, -1.0f, 0.04f}));

TEST_F(StateBehaviourTest, LeavingTheMoveLimitedStateEndsTheLimit) {
    // A cancel time of 2 lies beyond the end of the clip, so the limit cannot lift while Recover
    // plays and only leaving the state can end it.
    RootFighter(StateBehaviourController(2.0f));
    animator->SetTrigger("Recover");
    Step(10, 0.05f);
    EXPECT_TRUE(animatorControl->MotionMoveLimit());
    // Together with the first 10 frames this makes 2 s, well past the exit at 1 s.
    Step(30, 0.05f);
    ASSERT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    EXPECT_EQ(animatorControl->MotionMoveLimitTime, 0.0f);
}

TEST_F(StateBehaviourTest, AnInvincibleStateHoldsBetweenUpdatesAndEndsInTheFrameItIsLeft) {
    CharacterControl* fighter = RootFighter(StateBehaviourController(0));
    animator->SetTrigger("Dodge");
    for (int frame = 0; frame < 20; ++frame) {
        Step(1, 0.05f);
        ASSERT_TRUE(fighter->IsInvincibility()) << "frame " << frame;
        // Each update moves the end to 0.1 s ahead of the clock. Frames of 0.05 s renew it before
        // it runs out, which keeps the fighter invincible without a gap.
        EXPECT_NEAR(animatorControl->InvincibilityTime, Now() + 0.1f, 1e-4f);
    }
    animator->SetTrigger("Stop");
    // After 0.01 s the last end would still lie about 0.09 s ahead, so it could not have lapsed by
    // itself.
    Step(1, 0.01f);
    EXPECT_FALSE(fighter->IsInvincibility()) << "within the 0.1 s margin, the exit ends it";
    EXPECT_EQ(animatorControl->InvincibilityTime, 0.0f);
}

TEST_F(StateBehaviourTest, LeavingTheStartStateEndsTheSkillStartAndTheMarkersDoNothing) {
    CharacterControl* fighter = RootFighter(StateBehaviourController(0));
    animator->SetTrigger("Start");
    Step(2, 0.05f);
    // Set by hand once the state is playing: five more frames must leave it on, and the exit must
    // clear it.
    fighter->CharacterSkillControl->IsSkillStart = true;
    Step(5, 0.05f);
    EXPECT_TRUE(fighter->CharacterSkillControl->IsSkillStart);
    animator->SetTrigger("Stop");
    Step(1, 0.05f);
    EXPECT_FALSE(fighter->CharacterSkillControl->IsSkillStart);
}

TEST_F(StateBehaviourTest, AnAnimatorOnAChildObjectReachesNoFighter) {
    CharacterControl* fighter = RootFighter(StateBehaviourController(0.6f), true);
    for (const char* trigger : {"Dodge", "Stop", "Recover", "Start"}) {
        animator->SetTrigger(trigger);
        Step(5, 0.05f);
    }
    fighter->CharacterSkillControl->IsSkillStart = true;
    animator->SetTrigger("Stop");
    Step(30, 0.05f);
    // An exit from Dodge or Recover that reached the fighter would have left 0, as in the tests
    // above, so -1 tells that no behaviour wrote here.
    EXPECT_EQ(animatorControl->InvincibilityTime, -1.0f);
    EXPECT_EQ(animatorControl->MotionMoveLimitTime, -1.0f);
    EXPECT_TRUE(fighter->CharacterSkillControl->IsSkillStart);
}

// The fighter controller as shipped: its dodge is invincible and its recovery holds the fighter for 60 % of it.
TEST_F(StateBehaviourTest, TheFighterControllersDodgeIsInvincibleAndItsRecoveryLimitsMovement) {
    // The capture has to exist before RootFighter loads the controller, or an error logged during
    // the load would escape the check at the end.
    eng::log::Capture log;
    const std::string shipped =
        eng::FileUtil::ReadAllText((gc_test::SourceDir() / "resources/Animators/Fighter.json").string())
            .value_or(std::string());
    CharacterControl* fighter = RootFighter(shipped);
    animator->SetTrigger("Dodge");
    Step(2, 0.05f);
    ASSERT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Dodge.dodge"));
    EXPECT_TRUE(fighter->IsInvincibility());
    ASSERT_TRUE(StepUntil([&] { return animator->GetCurrentAnimatorStateInfo(0).IsName("Dodge.recover"); }, 40));
    EXPECT_FALSE(fighter->IsInvincibility());
    EXPECT_TRUE(animatorControl->MotionMoveLimit());
    ASSERT_TRUE(StepUntil([&] { return StateTime() > 0.65f; }, 40));
    EXPECT_FALSE(animatorControl->MotionMoveLimit());
    EXPECT_FALSE(log.HasError()) << "every behaviour the controller names is registered";
}

} // namespace
