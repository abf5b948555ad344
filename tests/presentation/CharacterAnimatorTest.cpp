/*
 * Drives a fighter's animator control through hits, throws, death, walking, skills, dazes and
 * speed changes, then checks the states, triggers and parameters that come out. The
 * CharacterAnimator fixture sets the resource folder and fills the character and skill tables; a
 * test makes a fighter, runs at least one frame, calls the control and steps game time on to see
 * the effect. AnimEventProbe records events that a playing clip fires, while the AnimEventReceiver
 * tests work the other way round and send such events to the game's own receiver by hand. Folder,
 * tables and clock are reached through static calls, so all of these helpers share them.
 */
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "../combat/FighterFixture.h"
#include "combat/CharacterSkillControl.h"
#include "combat/UseSkillInfo.h"
#include "combat/data/SkillStaticData.h"
#include "engine/anim/Animator.h"
#include "engine/base/Folders.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "presentation/AnimationEventUtility.h"

namespace {

constexpr float kAnimFrame = 0.02f;

// Sits on the fighter's model and notes the animation events that reach it, with the game time.
class AnimEventProbe : public eng::Component {
public:
    std::vector<std::pair<int, float>> missiles;
    std::string_view TypeName() const override { return "AnimEventProbe"; }
    bool WantsUpdate() const override { return false; }
    // Answers true for the one message it records and false for the rest. get_if gives null when
    // the argument holds no int; that is noted as -1, so it can't be mistaken for missile 0.
    bool OnMessage(std::string_view name, const eng::MessageArg& arg) override {
        if (name != "OnFireMissile") return false;
        const int* index = std::get_if<int>(&arg);
        missiles.emplace_back(index ? *index : -1, static_cast<float>(eng::Time::time()));
        return true;
    }
};

// A fighter of character 9001 on the demo fighter controller; its skill KEY fires the 2 s clip p1001_skill_key
// whose event asset puts missile 1 at half the clip, LOST names an asset that does not exist.
class CharacterAnimator : public combat_test::FighterTest {
protected:
    CharacterAnimator() {
        eng::Folders::SetResources((gc_test::SourceDir() / "resources").string());
        // LOST has to stay in the Skills column: the event table test expects the error that
        // loading its missing asset logs for this character.
        Game::CharacterStaticData::InitStaticData("ID,MODEL_NAME,ATTRIBUTE_ID,NormalSkills,Skills\n"
                                                  "9001,P9001,RUNNER,N1,KEY-LOST\n",
                                                  true);
        // START is in this table but not among the skills of character 9001, so its test fetches
        // the row directly and hands it to the animator control. It is also the one row with a
        // start and a casting clip; the others have a fire clip alone.
        Game::SkillStaticData::InitStaticData(
            "ID,PROPERTY,ANIMATON_START,ANIMATON_CASTING,ANIMATON_FIRE,AnimationKey_Fire,CD_TIME,CAST_TIME,USING_TIME\n"
            "N1,0,,,p1001_atk1,,0,0,0.45\n"
            "KEY,1,,,p1001_skill_key,P1001/p1001_skill_key_fire,0,0,2\n"
            "LOST,1,,,p1001_skill_a,P1001/nowhere,0,0,1\n"
            "START,1,p1001_charge_start,p1001_charge_cast,p1001_charge_fire,,0,0,0.4\n",
            true);
    }
    // The folder is set through a static call and would outlast the fixture, so it is set again
    // when a test ends.
    ~CharacterAnimator() override { eng::Folders::SetResources(""); }

    // A fighter initialised before its first frame, as the fighters' creators do.
    Game::CharacterControl* MakeKeyFighter() {
        // No frame may run between making and initialising: the first frame has to find the data
        // of character 9001 already in place.
        Game::CharacterControl* fighter = MakeFighter();
        fighter->Init(Data("RUNNER", "9001"), Game::CampEnum::PLAYER_CAMP, true);
        return fighter;
    }
    // Rounds to the nearest frame count. The quotient of two floats can land just under a whole
    // number, and plain truncation would then drop a frame; 0.3 s is meant to be 15 frames.
    void Run(float seconds) { Step(static_cast<int>(std::lround(seconds / kAnimFrame)), kAnimFrame); }
    static Game::CharacterAnimatorControl* Control(Game::CharacterControl* f) { return f->CharacterAnimatorControl(); }
    // Hands back an owned string, so a state read before a step can still be compared with one
    // read after it.
    static std::string State(Game::CharacterControl* f) {
        return std::string(AnimatorOf(f)->GetCurrentAnimatorStateInfo(0).fullPath);
    }
    static float Now() { return static_cast<float>(eng::Time::time()); }
};

// The first argument of OnHit picks the trigger, 0 for Hit_front and 1 for Hit_back. With the
// second argument false, a hit during the movement limit sets no trigger and raises IsIdleHit
// instead; the same hit after the limit sets its trigger and lowers the flag again.
TEST_F(CharacterAnimator, ALightHitIsIgnoredWhileMovementIsLimited) {
    Game::CharacterControl* fighter = MakeKeyFighter();
    Step();
    Game::CharacterAnimatorControl* control = Control(fighter);
    control->OnHit(1, true);
    EXPECT_TRUE(control->IsTriggerSet("Hit_back"));
    Run(0.6f); // the hit motion ends
    // The limit is a point in game time, not a duration, so one second from now keeps it active
    // for the next call.
    control->MotionMoveLimitTime = Now() + 1;
    control->OnHit(0, false);
    EXPECT_FALSE(control->IsTriggerSet("Hit_front"));
    EXPECT_TRUE(control->IsIdleHit);
    // A time in the past lifts the limit at once, with no need to step the clock.
    control->MotionMoveLimitTime = -1;
    control->OnHit(0, false);
    EXPECT_TRUE(control->IsTriggerSet("Hit_front"));
    EXPECT_FALSE(control->IsIdleHit);
}

// Follows one throw from launch to standing up. HitFly(2) reads back as a power of 3, and so does
// the later HitFly(7), so the parameter isn't simply the argument. A hit while thrown sets no hit
// trigger, even with the second argument true.
TEST_F(CharacterAnimator, AThrownFighterRollsAndGetsUpOnceAfterTheLatestKnockDown) {
    Game::CharacterControl* fighter = MakeKeyFighter();
    Step();
    Game::CharacterAnimatorControl* control = Control(fighter);
    eng::Animator* animator = AnimatorOf(fighter);
    control->HitFly(2);
    Run(0.1f);
    ASSERT_TRUE(control->IsInThrowState());
    EXPECT_FLOAT_EQ(animator->GetFloat("HitFlyPower"), 3);
    EXPECT_TRUE(control->MotionMoveLimit());
    control->OnHit(0, true);
    EXPECT_FALSE(control->IsTriggerSet("Hit_front"));

    control->HitFly(7); // hit again while thrown
    EXPECT_FLOAT_EQ(animator->GetFloat("HitFlyPower"), 3);
    Run(0.3f);
    EXPECT_EQ(State(fighter), "Base Layer.PowerHit.thrown_Spiral");
    EXPECT_TRUE(control->IsOnAir());

    // Landing replaces the get-up time of the throw: the fighter should rise about 0.1 s from
    // here. A timer left over from either throw would show up as a second get-up in the loop
    // below.
    control->HitDown();
    const float downAt = Now();
    float gotUpAt = -1;
    int getUps = 0;
    // Seeded with the state before the first step, so the loop counts entries into getup and not
    // the frames spent there. A getup lasting 20 frames counts once.
    std::string last = State(fighter);
    for (int i = 0; i < 150; ++i) { // 3 s, past the first throw's 1.5 s
        Step(1, kAnimFrame);
        const std::string now = State(fighter);
        if (now == "Base Layer.PowerHit.getup" && last != now) {
            ++getUps;
            if (gotUpAt < 0) gotUpAt = Now();
        }
        last = now;
    }
    EXPECT_EQ(getUps, 1);
    EXPECT_NEAR(gotUpAt - downAt, 0.1f, 2 * kAnimFrame);
    // A trigger still set here would wait in the animator and could raise the fighter out of its
    // next throw.
    EXPECT_FALSE(control->IsTriggerSet("GetUp"));
    EXPECT_TRUE(control->IsIdle());
}

// The animator is kept once found; a model swap that destroys it must not leave the fighter asking a dead one (or
// none) while a new one stands on a child.
TEST_F(CharacterAnimator, TheAnimatorIsFoundAgainOnceTheFoundOneIsDestroyed) {
    Game::CharacterControl* fighter = MakeKeyFighter();
    Step();
    Game::CharacterAnimatorControl* control = Control(fighter);
    // Asking once makes the control keep this animator, which is what the swap below puts to the
    // test.
    eng::Animator* first = control->Animator();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(control->IsIdle());
    // Destruction has to be immediate, because no frame runs before the next lookup. The pointer
    // first dangles from here on and must not be used again.
    eng::Engine::Current().DestroyImmediate(&first->gameObject());
    eng::GameObject* model = eng::GameObject::Create("Model2", &fighter->gameObject());
    eng::Animator* second = model->AddComponent<eng::Animator>();
    EXPECT_EQ(control->Animator(), second);
    EXPECT_FALSE(control->IsIdle()); // the new animator has no controller yet
    // Asked again after IsIdle has met an animator without a controller: that must not make the
    // control drop it.
    EXPECT_EQ(control->Animator(), second);
}

// Dead() on a thrown fighter sets DeadOnAir and leaves Dead alone, and both paths are cleared by
// one Revive(). The Revive trigger depends on the state at the time of the call, so the test
// revives one fighter inside the dead state and one outside it.
TEST_F(CharacterAnimator, DeathInTheAirAndRevivalOutsideTheDeadState) {
    Game::CharacterControl* fighter = MakeKeyFighter();
    Step();
    Game::CharacterAnimatorControl* control = Control(fighter);
    eng::Animator* animator = AnimatorOf(fighter);
    control->HitFly(1);
    Run(0.1f);
    // The second throw comes while the first is running; the fighter is in the spiral state 0.2 s
    // later, which is where the death has to find it.
    control->HitFly(1);
    Run(0.2f);
    ASSERT_EQ(State(fighter), "Base Layer.PowerHit.thrown_Spiral");
    control->Dead();
    EXPECT_TRUE(animator->GetBool("DeadOnAir"));
    EXPECT_FALSE(animator->GetBool("Dead"));
    Run(0.1f);
    ASSERT_EQ(State(fighter), "Base Layer.Dead.dead");
    control->Revive();
    EXPECT_TRUE(control->IsTriggerSet("Revive"));

    // Outside "Dead.dead" the bools clear but nothing is fired.
    Game::CharacterControl* other = MakeKeyFighter();
    Step();
    // No step follows, so the state machine hasn't acted on the bool and this fighter still stands
    // outside the dead state when it is revived.
    AnimatorOf(other)->SetBool("Dead", true);
    Control(other)->Revive();
    EXPECT_FALSE(Control(other)->IsTriggerSet("Revive"));
    EXPECT_FALSE(AnimatorOf(other)->GetBool("Dead"));
    EXPECT_FALSE(AnimatorOf(other)->GetBool("DeadOnAir"));
}

// Each case calls Move() twice with the same walk type. The first call must clear Walk_front,
// which was set by hand, and set the bool of the type. With Walk_back, the second call leaves the
// stray Walk_right standing, so true is read and secondCallClears is false; with WalkType_None it
// is wiped again.
TEST_F(CharacterAnimator, MoveSendsAWalkDirectionOnlyOnAChangeAndRunningEveryTime) {
    struct Case {
        Game::EWalkType type;
        const char* on;
        bool secondCallClears; // whether the second Move clears and sets again
    };
    for (const Case& c :
         {Case{Game::EWalkType::WalkType_None, "Move", true}, Case{Game::EWalkType::WalkType_Back, "Walk_back", false},
          Case{Game::EWalkType::WalkType_Left, "Walk_left", false}}) {
        Game::CharacterControl* fighter = MakeKeyFighter();
        Step();
        eng::Animator* animator = AnimatorOf(fighter);
        fighter->NowWalkType = c.type;
        animator->SetBool("Walk_front", true);
        Control(fighter)->Move();
        EXPECT_TRUE(animator->GetBool(c.on)) << c.on;
        EXPECT_FALSE(animator->GetBool("Walk_front")) << c.on;
        // A stray bool set between two calls shows whether the second one cleared the others.
        animator->SetBool("Walk_right", true);
        Control(fighter)->Move();
        EXPECT_EQ(!animator->GetBool("Walk_right"), c.secondCallClears) << c.on;
        EXPECT_TRUE(animator->GetBool(c.on)) << c.on;
    }
}

TEST_F(CharacterAnimator, TheFirstLifeLoadsTheSkillEventTablesScaledByTheClipLength) {
    // Must exist before the fighter does, since the error about the missing asset is logged while
    // its skills are loaded.
    eng::log::Capture log;
    Game::CharacterControl* fighter = MakeKeyFighter();
    // Sits on the animator's own object, where the events of its clips are delivered.
    auto* probe = AnimatorOf(fighter)->gameObject().AddComponent<AnimEventProbe>();
    Run(0.1f);
    Game::CharacterAnimatorControl* control = Control(fighter);
    const auto* table = control->GetCurrentAnimationEvents("p1001_skill_key_fire");
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->size(), 1u);
    EXPECT_FLOAT_EQ(table->front().time, 1.0f);
    EXPECT_EQ(control->GetCurrentAnimationEvents("nowhere"), nullptr);
    EXPECT_TRUE(log.HasError("Load AnimationEventsSaveData Filed. AnimationKeys/P1001/nowhere"));

    // The skill's clip carries the table in place of its own event (missile 0 at 0.2 s).
    ASSERT_TRUE(fighter->CharacterSkillControl->UseSkill(std::make_shared<Game::UseSkillInfo>("KEY")));
    const float start = Now();
    // Runs past the end of the 2 s clip, so the clip's own event or a repeat of the table's would
    // be counted as a second missile.
    Run(2.5f);
    ASSERT_EQ(probe->missiles.size(), 1u);
    EXPECT_EQ(probe->missiles[0].first, 1);
    EXPECT_NEAR(probe->missiles[0].second - start, 1.0f, 0.1f);
}

// A row with no start clip uses SkillTrigger; one with a start clip uses MagicTrigger and turns
// IsSkillStart on. No frame runs after SkillAnimation(), so the checks see what the call itself
// leaves behind.
TEST_F(CharacterAnimator, ASkillStartsThroughItsTriggerInTheFirstSkillSlot) {
    struct Case {
        const char* skill;
        const char* trigger;
        bool isSkillStart;
    };
    for (const Case& c : {Case{"KEY", "SkillTrigger", false}, Case{"START", "MagicTrigger", true}}) {
        Game::CharacterControl* fighter = MakeKeyFighter();
        // Lets the idle time move off zero, so that a restart of the state would be visible in the
        // comparison below.
        Run(0.3f);
        Game::CharacterAnimatorControl* control = Control(fighter);
        const float idleTime = AnimatorOf(fighter)->GetCurrentAnimatorStateInfo(0).normalizedTime;
        ASSERT_TRUE(control->SkillAnimation(*Game::SkillStaticData::GetStaticData(c.skill)));
        EXPECT_TRUE(control->IsTriggerSet(c.trigger)) << c.skill;
        EXPECT_EQ(fighter->CharacterSkillControl->IsSkillStart, c.isSkillStart) << c.skill;
        EXPECT_EQ(State(fighter), "Base Layer.Skill.skill_fire_a") << c.skill;
        // The switch into the skill state keeps the idle's normalized time. That value says
        // nothing about the skill's progress, and the control's own query answers -1 at this
        // point.
        EXPECT_NEAR(AnimatorOf(fighter)->GetCurrentAnimatorStateInfo(0).normalizedTime, idleTime, 1e-4) << c.skill;
        EXPECT_TRUE(control->IsInSkillState()) << c.skill;
        EXPECT_FLOAT_EQ(control->GetNowSkillStateNormalizedTime(), -1) << c.skill;
    }
}

// One frame into the 0.2 s pause the speed is 0.05, a twentieth of the normal 1. The 0.3 s that
// follow outlast the pause, and the speed must be back without a further call.
TEST_F(CharacterAnimator, TheHitPauseSlowsTheAnimatorToAOneTwentieth) {
    Game::CharacterControl* fighter = MakeKeyFighter();
    Step();
    Control(fighter)->PauseAnimator(0.2f);
    Step(1, kAnimFrame);
    EXPECT_FLOAT_EQ(AnimatorOf(fighter)->speed(), 0.05f);
    Run(0.3f);
    EXPECT_FLOAT_EQ(AnimatorOf(fighter)->speed(), 1.0f);
}

// The two speeds go to the parameters of the controller playing now, whichever controller came before.
TEST_F(CharacterAnimator, TheSpeedsFollowTheControllerThatPlays) {
    Game::CharacterControl* fighter = MakeKeyFighter();
    Step();
    eng::Animator* animator = AnimatorOf(fighter);
    // Kept so that the same controller can be put back at the end of the test.
    const auto demo = animator->controller();
    Control(fighter)->SetRunMotionSpeed(2);
    Control(fighter)->SetAttackSpeed(1.5f);
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 2.0f);
    EXPECT_FLOAT_EQ(animator->GetFloat("AttackSpeed"), 1.5f);

    // The same names at other places, a float where "Speed" was.
    ASSERT_TRUE(animator->SetControllerJson(R"({"parameters": [{"name": "AttackSpeed", "type": "Float"},
        {"name": "Lean", "type": "Float"}, {"name": "Pose", "type": "Int"}, {"name": "Speed", "type": "Float"}],
        "layers": [{"states": [{"name": "A"}]}]})",
                                            "moved"));
    // Speed is now fourth and AttackSpeed first. A position remembered from the demo controller
    // would write into a neighbour, which is why Lean and Pose are checked to be still zero.
    Control(fighter)->SetRunMotionSpeed(3);
    Control(fighter)->SetAttackSpeed(0.5f);
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 3.0f);
    EXPECT_FLOAT_EQ(animator->GetFloat("AttackSpeed"), 0.5f);
    EXPECT_FLOAT_EQ(animator->GetFloat("Lean"), 0.0f);
    EXPECT_EQ(animator->GetInteger("Pose"), 0);
    // Both at once: each to its own parameter of this controller.
    Control(fighter)->SetSpeeds(7, 0.25f);
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 7.0f);
    EXPECT_FLOAT_EQ(animator->GetFloat("AttackSpeed"), 0.25f);
    EXPECT_FLOAT_EQ(animator->GetFloat("Lean"), 0.0f);

    // Neither parameter: nothing is set and nothing is logged.
    ASSERT_TRUE(animator->SetControllerJson(R"({"parameters": [{"name": "Lean", "type": "Float"}],
        "layers": [{"states": [{"name": "A"}]}]})",
                                            "bare"));
    {
        // The capture lives in a block of its own, so it covers these two calls and not the
        // controller changes around them.
        eng::log::Capture capture;
        Control(fighter)->SetRunMotionSpeed(4);
        Control(fighter)->SetAttackSpeed(4);
        EXPECT_FLOAT_EQ(animator->GetFloat("Lean"), 0.0f);
        EXPECT_FALSE(capture.Contains(eng::log::Level::Warning, "Speed"));
    }

    animator->SetController(demo);
    Control(fighter)->SetRunMotionSpeed(5);
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 5.0f);
    // While the animator is disabled both setters leave the old 5 in place, the single one and the
    // combined one. After it is enabled, new values must arrive again.
    animator->SetEnabled(false);
    Control(fighter)->SetRunMotionSpeed(6);
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 5.0f) << "a disabled animator is sent nothing";
    Control(fighter)->SetSpeeds(6, 6);
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 5.0f) << "a disabled animator is sent nothing";
    animator->SetEnabled(true);
    Control(fighter)->SetSpeeds(8, 2);
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 8.0f);
    EXPECT_FLOAT_EQ(animator->GetFloat("AttackSpeed"), 2.0f) << "the demo controller's own place, found again";
}

// The object has no animator at all. State queries and Daze() answer false, but MotionMoveLimit()
// answers true, and SkillAnimation() answers true so that a skill isn't held up by a missing
// model.
TEST_F(CharacterAnimator, WithoutAnAnimatorTheQueriesAnswerFalseAndSkillsGoOn) {
    eng::GameObject* object = eng::GameObject::Create("Bare");
    auto* control = object->AddComponent<Game::CharacterAnimatorControl>();
    Step();
    float speed = -1;
    EXPECT_FALSE(control->IsInThrowState());
    EXPECT_FALSE(control->IsInSkillState());
    EXPECT_FALSE(control->IsInCastingState());
    EXPECT_FALSE(control->IsInWalkMoveState());
    EXPECT_FALSE(control->GetMoveTransitionSpeed(speed));
    EXPECT_FALSE(control->IsParameterExist("Move"));
    EXPECT_TRUE(control->MotionMoveLimit());
    // Nothing to compare afterwards: the two resets just have to return without an animator to
    // work on.
    control->ResetTurn();
    control->ResetAnimatorClip();
    EXPECT_FALSE(control->Daze("p1001_daze", true));
    EXPECT_TRUE(control->SkillAnimation(*Game::SkillStaticData::GetStaticData("KEY")));
}

// An unknown clip name makes Daze() answer false and leaves the fighter idle. A known one is
// played through the loop state of the controller, so the state path names the slot and the clip
// info tells which clip fills it.
TEST_F(CharacterAnimator, ADazeMotionPlaysThroughItsSlotsAndStops) {
    Game::CharacterControl* fighter = MakeKeyFighter();
    Run(0.1f);
    Game::CharacterAnimatorControl* control = Control(fighter);
    EXPECT_FALSE(control->Daze("no_such_clip", true));
    EXPECT_EQ(State(fighter), "Base Layer.Idle");
    ASSERT_TRUE(control->Daze("p1001_daze", true));
    Run(0.3f);
    EXPECT_EQ(State(fighter), "Base Layer.Motion.loop");
    const auto clips = AnimatorOf(fighter)->GetCurrentAnimatorClipInfo(0);
    ASSERT_FALSE(clips.empty());
    EXPECT_EQ(clips.front().clip->name(), "p1001_daze");
    // The loop doesn't have to end by itself; after the stop, idle is reached within 0.1 s, or
    // five frames.
    control->DazeStop();
    Run(0.1f);
    EXPECT_TRUE(control->IsIdle());
}

} // namespace

namespace {

// The event receiver on a fighter's model, driven as the animator drives it (by message).
class AnimEventReceiver : public CharacterAnimator {
protected:
    // Adds a new receiver on each call, so call it once per fighter; a second receiver on the same
    // object would be another listener for the same messages.
    Game::AnimationEventUtility* ReceiverOf(Game::CharacterControl* fighter) {
        return AnimatorOf(fighter)->gameObject().AddComponent<Game::AnimationEventUtility>();
    }
};

// The second argument of a hide key is its length in seconds. Keys of 1.0 s at 0 and at 0.2 show
// the fighter again at 1.2: the later key replaces the first, which would have ended at 1.0, and
// the lengths aren't added up. A length of 0 logs an error and hides nothing.
TEST_F(AnimEventReceiver, HidingTakesTheLatestKeyAndAZeroKeyOnlyLogs) {
    struct Case {
        std::vector<std::pair<float, float>> hides; // at, seconds
        float visibleAgainAt;                       // -1: never hidden
        bool logged;
    };
    for (const Case& c :
         {Case{{{0, 0.0f}}, -1, true}, Case{{{0, 0.5f}}, 0.5f, false}, Case{{{0, 1.0f}, {0.2f, 1.0f}}, 1.2f, false}}) {
        eng::log::Capture log;
        Game::CharacterControl* fighter = MakeKeyFighter();
        Step();
        Game::AnimationEventUtility* receiver = ReceiverOf(fighter);
        const float start = Now();
        std::size_t next = 0;
        float shownAt = -1;
        bool wasHidden = false;
        for (int i = 0; i < 100; ++i) { // 2 s
            // The small allowance covers float rounding in the difference of two clock values,
            // which could otherwise delay a key by a frame. Advancing next inside the call sends
            // each key once.
            while (next < c.hides.size() && Now() - start >= c.hides[next].first - 1e-4f)
                AnimatorOf(fighter)->gameObject().SendMessage("OnSetHidden", c.hides[next++].second);
            wasHidden = wasHidden || !fighter->Visible();
            // Visibility is read after the keys are sent and before the step. Just the first
            // reappearance is kept, and shownAt stays -1 for a fighter that was never hidden.
            if (wasHidden && fighter->Visible() && shownAt < 0) shownAt = Now() - start;
            Step(1, kAnimFrame);
        }
        EXPECT_EQ(log.HasError("請重新設key : Model"), c.logged);
        if (c.visibleAgainAt < 0) {
            EXPECT_FALSE(wasHidden);
        } else {
            EXPECT_NEAR(shownAt, c.visibleAgainAt, 2 * kAnimFrame);
        }
        EXPECT_TRUE(fighter->Visible());
        (void)receiver;
    }
}

// A well-formed shake text is two numbers joined by an underscore, as in 0.3_0.2; a text with one
// number, a letter or a missing second half must be dropped without harm. OnUseSkill with an
// unknown name leaves the fighter without a current skill.
TEST_F(AnimEventReceiver, ShakesAndSkillsNeedWellFormedParameters) {
    Game::CharacterControl* fighter = MakeKeyFighter();
    Step();
    Game::AnimationEventUtility* receiver = ReceiverOf(fighter);
    EXPECT_EQ(receiver->Character(), fighter);
    // Malformed texts end the event quietly; without a battle stage a well-formed shake has nowhere to go.
    for (const char* text : {"0.3", "a_0.2", "0.3_", "", "0.3_0.2"})
        receiver->OnShake(text);
    receiver->OnUseSkill("no such skill");
    EXPECT_FALSE(fighter->CharacterSkillControl->NowSkillStaticData);
    // Sent by message this time, the way a clip event arrives. The argument is a variant, so the
    // name is wrapped as a std::string explicitly.
    AnimatorOf(fighter)->gameObject().SendMessage("OnUseSkill", std::string("KEY"));
    ASSERT_TRUE(fighter->CharacterSkillControl->NowSkillStaticData);
    EXPECT_EQ(fighter->CharacterSkillControl->NowSkillStaticData->ID, "KEY");
}

} // namespace
