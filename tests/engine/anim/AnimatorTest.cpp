/*
 * Checks the animator's state machine with small JSON controllers: transitions, triggers, exit
 * times, clip events, blends, behaviours and clip overrides. Make builds an object with a Recorder
 * and an Animator; a test then sets parameters or calls Play and moves time with Frames, which
 * steps the whole engine, or with Advance, which moves that animator alone. Results are read from
 * the state information, from the messages the Recorder collected and from behaviours attached to
 * states. Log messages count as results too, so a log::Capture has to exist before the call that
 * should log. The last tests parse controller documents without an animator.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorOverride.h"
#include "engine/anim/AnimatorSystem.h"
#include "engine/base/FileUtil.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "support/EngineTest.h"

using namespace eng;

namespace {

// Idle (looping, 1 s, an event at 0.5 s) -> Attack on the trigger; Attack (0.5 s) -> Idle at its end;
// any state -> Dead (2 s) while Dead is set.
constexpr const char* kFighter = R"({
  "name": "Fighter",
  "parameters": [
    {"name": "Attack", "type": "Trigger"}, {"name": "Dead", "type": "Bool"},
    {"name": "Speed", "type": "Float", "default": 1}, {"name": "Combo", "type": "Int"}
  ],
  "clips": [
    {"name": "Idle", "length": 1, "loop": true, "events": [{"time": 0.5, "function": "OnStep", "int": 7}]},
    {"name": "MotionOnce", "length": 0.5},
    {"name": "Die", "length": 2}
  ],
  "layers": [{
    "name": "Base Layer", "default": "Idle",
    "states": [
      {"name": "Idle", "clip": "Idle", "speedParameter": "Speed",
       "transitions": [{"to": "Attack", "conditions": [{"parameter": "Attack", "mode": "If"}]}]},
      {"name": "Attack", "clip": "MotionOnce", "transitions": [{"to": "Idle", "exitTime": 1}]},
      {"name": "Dead", "clip": "Die"}
    ],
    "anyState": [{"to": "Dead", "conditions": [{"parameter": "Dead", "mode": "If"}]}]
  }]
})";

// Eight frames make one second and four play Attack's 0.5 s to its end; the frame counts in the
// tests rest on this.
constexpr float kDt = 0.125f; // exact in binary, so sums of frames hit clip ends exactly

// Sits on the same object as the animator and keeps the messages it receives, which is how clip
// events become visible to a test.
class Recorder : public Component {
public:
    struct Call {
        std::string name;
        MessageArg arg;
    };
    std::vector<Call> calls;
    bool OnMessage(std::string_view name, const MessageArg& arg) override {
        // The name arrives as a view, so it is copied to outlast the call.
        calls.push_back({std::string(name), arg});
        return true;
    }
    int Count(std::string_view name) const {
        int n = 0;
        for (auto& c : calls)
            n += c.name == name ? 1 : 0;
        return n;
    }
};

// Writes state changes into a list owned by the test. Journals on different states can share one
// list, which shows the order of exits and enters between them.
class Journal : public StateBehaviour {
public:
    explicit Journal(std::vector<std::string>* log) : log_(log) {}
    void OnStateEnter(Animator&, const AnimatorStateInfo& s, int) override { log_->push_back("enter " + Name(s)); }
    void OnStateUpdate(Animator&, const AnimatorStateInfo&, int) override { ++updates; }
    void OnStateExit(Animator&, const AnimatorStateInfo& s, int) override { log_->push_back("exit " + Name(s)); }
    int updates = 0;

private:
    static std::string Name(const AnimatorStateInfo& s) { return std::string(s.fullPath); }
    std::vector<std::string>* log_;
};

class AnimatorTest : public gc_test::EngineTest {
protected:
    // Also points object and recorder at what it made, so a second call in one test would lose the
    // first pair.
    Animator* Make(const char* json = kFighter) {
        object = GameObject::Create("Hero");
        recorder = object->AddComponent<Recorder>();
        auto* a = object->AddComponent<Animator>();
        // EXPECT, not ASSERT: the ASSERT macros return without a value and do not compile in a
        // function that returns one.
        EXPECT_TRUE(a->SetControllerJson(json, "test"));
        return a;
    }
    // While a blend runs this is still the state being left, not the one being entered.
    static std::string Current(const Animator& a) { return std::string(a.GetCurrentAnimatorStateInfo(0).fullPath); }
    void Frames(int n) { Step(n, kDt); }

    GameObject* object = nullptr;
    Recorder* recorder = nullptr;
};

TEST_F(AnimatorTest, TriggerStartsTheTransitionAndIsUsedUp) {
    auto* a = Make();
    Frames(1);
    EXPECT_EQ(Current(*a), "Base Layer.Idle");
    a->SetTrigger("Attack");
    // The transition has no duration, so a single frame completes it and no blend is seen.
    Frames(1);
    const auto info = a->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.IsName("Attack"));
    EXPECT_TRUE(info.IsName("Base Layer.Attack"));
    EXPECT_FALSE(info.IsName("Idle"));
    EXPECT_FALSE(a->IsTriggerSet("Attack"));
}

TEST_F(AnimatorTest, TriggerNotTestedByTheCurrentStateWaitsUntilOneIs) {
    auto* a = Make();
    a->SetTrigger("Attack");
    Frames(1); // Idle -> Attack, trigger used
    a->SetTrigger("Attack");
    Frames(3); // 0.375 s of the 0.5 s attack: Attack has no transition testing the trigger
    EXPECT_EQ(Current(*a), "Base Layer.Attack");
    EXPECT_TRUE(a->IsTriggerSet("Attack"));
    Frames(1); // exit time reached -> Idle
    EXPECT_EQ(Current(*a), "Base Layer.Idle");
    Frames(1); // the waiting trigger fires at once
    EXPECT_EQ(Current(*a), "Base Layer.Attack");
    EXPECT_FALSE(a->IsTriggerSet("Attack"));
}

TEST_F(AnimatorTest, ExitTimeLeavesTheStateWhenTheClipEnds) {
    auto* a = Make();
    a->Play("Attack");
    Frames(3);
    EXPECT_EQ(Current(*a), "Base Layer.Attack");
    // Play starts at zero and all three frames count: 0.375 s of 0.5 s is 0.75. The fourth frame
    // reaches the exit time of 1.
    EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.75f);
    Frames(1);
    EXPECT_EQ(Current(*a), "Base Layer.Idle");
    EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
}

TEST_F(AnimatorTest, AnyStateTransitionInterruptsAndDoesNotRestartItsDestination) {
    auto* a = Make();
    a->Play("Attack");
    Frames(1);
    a->SetBool("Dead", true);
    Frames(1);
    EXPECT_EQ(Current(*a), "Base Layer.Dead");
    // Dead is still set, so its condition holds in these frames too. Had the state been entered
    // again, its time would be back at zero instead of two frames of a 2 s clip, 0.25 / 2 = 0.125.
    Frames(2);
    EXPECT_EQ(Current(*a), "Base Layer.Dead");
    EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 2 * kDt / 2.0f);
}

TEST_F(AnimatorTest, NormalizedTimeGrowsPastOneWhenLoopingAndStopsAtOneOtherwise) {
    auto* a = Make();
    a->Advance(2.5f);
    auto idle = a->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(idle.loop);
    EXPECT_FLOAT_EQ(idle.normalizedTime, 2.5f);
    a->Play("Dead");
    // Five seconds of a 2 s clip would be 2.5 passes, but a clip that does not loop is held at 1.
    a->Advance(5.0f);
    auto dead = a->GetCurrentAnimatorStateInfo(0);
    EXPECT_FALSE(dead.loop);
    EXPECT_FLOAT_EQ(dead.normalizedTime, 1.0f);
    EXPECT_FLOAT_EQ(dead.length, 2.0f);
}

TEST_F(AnimatorTest, SpeedParameterAnimatorSpeedAndPauseScaleTheStateTime) {
    auto* a = Make();
    a->SetFloat("Speed", 2);
    // The state's speed is part of its reported length: 1 s played at speed 2 lasts 0.5 s.
    EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo(0).length, 0.5f);
    a->Advance(0.25f);
    EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);
    // The animator's speed multiplies the state's: 0.25 s at 0.5 times 2 adds 0.25 s of a 1 s
    // clip, taking 0.5 to 0.75.
    a->SetSpeed(0.5f);
    a->Advance(0.25f);
    EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.75f);
    a->Pause(0.5f);
    a->Advance(0.25f);
    EXPECT_TRUE(a->isPaused());
    EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.75f);
    a->Advance(0.5f); // 0.25 s of pause left, then 0.25 s played
    EXPECT_FALSE(a->isPaused());
    EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.0f);
}

TEST_F(AnimatorTest, EventFiresOncePerLoopPassWithItsArgument) {
    auto* a = Make();
    Frames(16); // two seconds of a one-second loop, event at 0.5 s
    ASSERT_EQ(recorder->Count("OnStep"), 2);
    // std::get throws if the argument is not an int, so this checks its type as well as its value.
    EXPECT_EQ(std::get<int>(recorder->calls[0].arg), 7);
    a->Advance(0.375f); // 2.375: not yet
    EXPECT_EQ(recorder->Count("OnStep"), 2);
    a->Advance(0.25f); // 2.625: passes 2.5
    EXPECT_EQ(recorder->Count("OnStep"), 3);
}

// The event is due at 0.5, 1.5, 2.5 and so on, and each step must fire it once for each of those
// points it passes, however large the step is.
TEST_F(AnimatorTest, EventFiresWhenABigDeltaJumpsOverItOrWrapsTheLoop) {
    auto* a = Make();
    a->Advance(0.75f); // over 0.5 in one step
    EXPECT_EQ(recorder->Count("OnStep"), 1);
    a->Advance(0.5f); // 0.75 -> 1.25 wraps without reaching the next 0.5
    EXPECT_EQ(recorder->Count("OnStep"), 1);
    a->Advance(0.5f); // 1.25 -> 1.75 passes 1.5
    EXPECT_EQ(recorder->Count("OnStep"), 2);
    a->Advance(3.0f); // three more passes in one step: 2.5, 3.5, 4.5
    EXPECT_EQ(recorder->Count("OnStep"), 5);
}

TEST_F(AnimatorTest, EventAddedToAClipAtRunTimeFiresOnceOnANonLoopingClip) {
    auto* a = Make();
    auto die = a->FindClip("Die");
    ASSERT_NE(die, nullptr);
    EXPECT_FLOAT_EQ(die->length(), 2.0f);
    // The event lies exactly at the clip's end, where a clip that does not loop comes to rest. It
    // has to be reached in the first Advance and not fire again while the clip stays there.
    die->AddEvent({2.0f, "OnDeadEnd", std::string("boom")});
    a->Play("Dead");
    a->Advance(10.0f);
    a->Advance(1.0f);
    ASSERT_EQ(recorder->Count("OnDeadEnd"), 1);
    // back() is the end event because Die carries no other.
    EXPECT_EQ(std::get<std::string>(recorder->calls.back().arg), "boom");
}

TEST_F(AnimatorTest, BehaviourSeesEnterAndExitAroundTransitions) {
    auto* a = Make();
    std::vector<std::string> log;
    auto* attack = a->AddBehaviour<Journal>("Attack", &log);
    a->AddBehaviour<Journal>("Idle", &log);
    a->SetTrigger("Attack");
    Frames(1);
    // Idle's enter is heard although the behaviour was attached after Make had already set the
    // controller. The exit of the old state comes before the enter of the new one.
    EXPECT_EQ(log,
              (std::vector<std::string>{"enter Base Layer.Idle", "exit Base Layer.Idle", "enter Base Layer.Attack"}));
    Frames(4);
    EXPECT_EQ(log.size(), 5u);
    EXPECT_EQ(log[3], "exit Base Layer.Attack");
    EXPECT_EQ(log[4], "enter Base Layer.Idle");
    EXPECT_EQ(attack->updates, 4); // the entering frame and three more; the fourth one after it left the state
}

// A behaviour without an update of its own (the animator stops calling it) in front of one with an update, on
// the same state: the second still gets every update, with the state's time of that frame, and the first still
// hears the state's enter and exit.
class UpdateTimes : public StateBehaviour {
public:
    void OnStateUpdate(Animator&, const AnimatorStateInfo& s, int) override { times.push_back(s.normalizedTime); }
    std::vector<float> times;
};

// Leaves OnStateUpdate to the base class, whose default makes UsesUpdates() false once it has run.
class EnterExitOnly : public StateBehaviour {
public:
    void OnStateEnter(Animator&, const AnimatorStateInfo&, int) override { ++enters; }
    void OnStateExit(Animator&, const AnimatorStateInfo&, int) override { ++exits; }
    int enters = 0, exits = 0;
};

TEST_F(AnimatorTest, BehaviourWithUpdatesIsCalledEachFrameBesideOneWithout) {
    auto* a = Make();
    auto* quiet = a->AddBehaviour<EnterExitOnly>("Attack");
    auto* timed = a->AddBehaviour<UpdateTimes>("Attack");
    auto* idleTimed = a->AddBehaviour<UpdateTimes>("Idle"); // the other order on Idle
    auto* idleQuiet = a->AddBehaviour<EnterExitOnly>("Idle");
    Frames(2); // Idle: the quiet behaviour's default update runs once, then no more
    EXPECT_FALSE(idleQuiet->UsesUpdates());
    EXPECT_TRUE(timed->UsesUpdates());
    EXPECT_EQ(idleTimed->times, (std::vector<float>{0.125f, 0.25f}));
    a->SetTrigger("Attack");
    Frames(5); // into Attack (0.5 s): four updates inside it, the fifth frame leaves it
    // The entering frame reports 0, then each frame adds 0.125 / 0.5 = 0.25. The fifth frame
    // reaches 1 and leaves, so no update with 1 is seen.
    EXPECT_EQ(timed->times, (std::vector<float>{0.0f, 0.25f, 0.5f, 0.75f}));
    EXPECT_EQ(quiet->enters, 1);
    EXPECT_EQ(quiet->exits, 1);
    // Once at the start and once on the return from Attack.
    EXPECT_EQ(idleQuiet->enters, 2);
    a->SetTrigger("Attack");
    Frames(2);
    // Four updates from the first pass and two from this one, at 0 and 0.25.
    EXPECT_EQ(timed->times.size(), 6u); // a second pass through Attack is updated again
    EXPECT_EQ(timed->times.back(), 0.25f);
}

TEST_F(AnimatorTest, CrossFadeRunsBothStatesUntilItsDurationThenExitsTheSource) {
    auto* a = Make();
    std::vector<std::string> log;
    a->AddBehaviour<Journal>("Idle", &log);
    Frames(1);
    // The duration is a fraction of the source state's length, not seconds: 0.5 of 1 s is four
    // frames.
    ASSERT_TRUE(a->CrossFade("Dead", 0.5f)); // half of Idle's one second
    Frames(1);
    EXPECT_TRUE(a->IsInTransition(0));
    EXPECT_TRUE(a->GetNextAnimatorStateInfo(0).IsName("Dead"));
    // Until the blend is over, Idle stays the current state and Dead is reported as the next.
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    // The light state queries agree with the full state information, in a blend and after it.
    EXPECT_EQ(a->CurrentStateFullPath(0), "Base Layer.Idle");
    EXPECT_EQ(a->CurrentStateFullPathHash(0), a->GetCurrentAnimatorStateInfo(0).fullPathHash);
    EXPECT_EQ(a->NextStateFullPathHash(0), a->GetNextAnimatorStateInfo(0).fullPathHash);
    // A hash of 0 stands for no state, which the checks after the blend rely on.
    EXPECT_NE(a->NextStateFullPathHash(0), 0);
    Frames(3);
    EXPECT_FALSE(a->IsInTransition(0));
    EXPECT_EQ(Current(*a), "Base Layer.Dead");
    EXPECT_FALSE(a->GetNextAnimatorStateInfo(0).valid());
    EXPECT_EQ(a->CurrentStateFullPath(0), "Base Layer.Dead");
    EXPECT_EQ(a->NextStateFullPathHash(0), 0);
    EXPECT_EQ(a->CurrentStateFullPathHash(-1), 0) << "a layer that does not exist";
    // Dead has run for the four frames of the blend: 0.5 s of 2 s is 0.25. Becoming the current
    // state does not restart it.
    EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f); // it played during the blend
    EXPECT_EQ(log.back(), "exit Base Layer.Idle");
}

TEST_F(AnimatorTest, OverrideClipChangesTheStateLengthAndClipLookup) {
    auto* a = Make();
    auto over = std::make_shared<AnimatorOverride>(a->controller());
    // A slot is named after the controller's original clip; an unknown name is refused.
    EXPECT_FALSE(over->Set("NoSuchSlot", AnimationClip::Make("X", 1)));
    ASSERT_TRUE(over->Set("MotionOnce", AnimationClip::Make("Slash", 2.0f)));
    a->SetController(over);
    a->Play("Attack");
    EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo(0).length, 2.0f);
    EXPECT_EQ(a->CurrentClipNames(0), std::vector<std::string>{"Slash"});
    ASSERT_NE(a->FindClip("Slash"), nullptr);
    // Once replaced, the original clip is no longer found by its name on this animator.
    EXPECT_EQ(a->FindClip("MotionOnce"), nullptr);
    // The exit time is a fraction of the clip, so with Slash in place Attack lasts 2 s: halfway
    // after this step, finished after the next.
    a->Advance(1.0f);
    EXPECT_EQ(Current(*a), "Base Layer.Attack");
    a->Advance(1.0f);
    EXPECT_EQ(Current(*a), "Base Layer.Idle");

    auto copy = AnimatorOverride::Over(*over);
    EXPECT_EQ(copy->Get("MotionOnce")->name(), "Slash");
    // A null clip removes the replacement, and the slot shows the original again. The override it
    // was copied from keeps Slash.
    copy->Set("MotionOnce", nullptr);
    // Index 1 because the clips keep the controller's order: Idle, MotionOnce, Die.
    EXPECT_EQ(copy->Clips()[1]->name(), "MotionOnce");
    EXPECT_EQ(over->Get("MotionOnce")->name(), "Slash");
}

// The trigger is set in Update and the new state is read in LateUpdate of the same frame, which
// works only if the animators advance in between.
TEST_F(AnimatorTest, SystemAdvancesAfterUpdateAndBeforeLateUpdate) {
    struct Driver : Component {
        Animator* animator = nullptr;
        std::string seenInLate;
        void Update() override { animator->SetTrigger("Attack"); }
        void LateUpdate() override { seenInLate = std::string(animator->GetCurrentAnimatorStateInfo(0).name); }
    };
    auto* a = Make();
    auto* d = object->AddComponent<Driver>();
    // Must be set before the first frame, since Update uses the pointer unchecked.
    d->animator = a;
    Frames(1);
    EXPECT_EQ(d->seenInLate, "Attack");
}

TEST_F(AnimatorTest, UnscaledAnimatorKeepsPlayingWhenTimeIsStopped) {
    auto* scaled = Make();
    auto* unscaled = GameObject::Create("Ui")->AddComponent<Animator>();
    unscaled->SetControllerJson(kFighter);
    unscaled->updateMode = AnimatorUpdateMode::UnscaledTime;
    // Scaled time now stands still, while the frames still last kDt in unscaled time, so two of
    // them bring the second animator to 0.25.
    Time::SetTimeScale(0);
    Frames(2);
    EXPECT_FLOAT_EQ(scaled->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
    EXPECT_FLOAT_EQ(unscaled->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f);
}

TEST_F(AnimatorTest, ReactivationReturnsToTheDefaultStateAndParameters) {
    auto* a = Make();
    a->SetBool("Dead", true);
    Frames(2);
    ASSERT_EQ(Current(*a), "Base Layer.Dead");
    object->SetActive(false);
    Frames(2);
    // An animator on an inactive object leaves the system, so it costs nothing per frame and its
    // state is not advanced.
    EXPECT_EQ(engine->System<AnimatorSystem>().count(), 0u);
    object->SetActive(true);
    // No frame has run since the activation: the return to the default state happens in SetActive
    // itself.
    EXPECT_EQ(Current(*a), "Base Layer.Idle");
    EXPECT_FALSE(a->GetBool("Dead"));
    // With this flag the state survives being disabled. This time the component is switched off,
    // not the object.
    a->keepStateOnDisable = true;
    a->Play("Dead");
    a->SetEnabled(false);
    a->SetEnabled(true);
    EXPECT_EQ(Current(*a), "Base Layer.Dead");
}

TEST_F(AnimatorTest, DestroyingTheAnimatorFromItsOwnEventIsSafe) {
    struct Killer : Component {
        bool OnMessage(std::string_view name, const MessageArg&) override {
            if (name == "OnStep") gameObject().SetActive(false);
            return true;
        }
    };
    auto* a = Make();
    object->AddComponent<Killer>();
    // Three seconds would pass the event at 0.5, 1.5 and 2.5, so a count of one proves that the
    // step was cut short.
    a->Advance(3.0f); // the first event deactivates the object: no further passes
    EXPECT_EQ(recorder->Count("OnStep"), 1);
}

TEST_F(AnimatorTest, UnknownParametersAndStatesAreLoggedAndIgnored) {
    auto* a = Make();
    // Created after Make, so it holds just the messages of the calls below.
    log::Capture capture;
    a->SetTrigger("Nope");
    a->SetFloat("Dead", 1); // a bool
    EXPECT_FALSE(a->Play("Nowhere"));
    EXPECT_TRUE(capture.Contains(log::Level::Warning, "\"Nope\" does not exist"));
    EXPECT_TRUE(capture.Contains(log::Level::Warning, "is a bool, not a float"));
    EXPECT_TRUE(capture.Contains(log::Level::Warning, "\"Nowhere\" could not be found"));
    EXPECT_EQ(Current(*a), "Base Layer.Idle");
}

// A parameter found by name and type, then set by its index; an index holds for the controller it was found in.
TEST_F(AnimatorTest, AFloatParameterFoundOnceIsSetByItsIndex) {
    auto* a = Make();
    struct Find {
        const char* name;
        AnimatorParameterType type;
        int index;
    };
    // The index is the parameter's place in the controller: Attack 0, Dead 1, Speed 2, Combo 3. A
    // name that exists with another type gives -1, the same as an unknown name.
    for (const Find& f :
         {Find{"Speed", AnimatorParameterType::Float, 2}, Find{"Dead", AnimatorParameterType::Float, -1},
          Find{"Dead", AnimatorParameterType::Bool, 1}, Find{"Nope", AnimatorParameterType::Float, -1}})
        EXPECT_EQ(a->FindParameter(f.name, f.type), f.index) << f.name;

    log::Capture capture;
    a->SetFloatAt(2, 2.5f);
    EXPECT_FLOAT_EQ(a->GetFloat("Speed"), 2.5f);
    // With four parameters the valid indices are 0 to 3, so 4 is the first one past the end. These
    // calls must change nothing.
    for (const int index : {-1, 4, 99}) // none, past the end
        a->SetFloatAt(index, 7);
    // A value that is not finite is logged and dropped, and the earlier 2.5 stays.
    a->SetFloatAt(2, std::numeric_limits<float>::infinity());
    EXPECT_FLOAT_EQ(a->GetFloat("Speed"), 2.5f);
    EXPECT_TRUE(capture.Contains(log::Level::Warning, "float \"Speed\" set to a non-finite value"));

    // The new controller orders its parameters differently: Speed is now 0 and index 2 means Run.
    // An index kept from before would silently set the wrong one.
    ASSERT_TRUE(a->SetControllerJson(R"({"parameters": [{"name": "Speed", "type": "Float"},
                                                        {"name": "Hit", "type": "Int"}, {"name": "Run", "type": "Float"}],
                                        "layers": [{"states": [{"name": "A"}]}]})",
                                     "second"));
    EXPECT_EQ(a->FindParameter("Speed", AnimatorParameterType::Float), 0);
    a->SetFloatAt(a->FindParameter("Run", AnimatorParameterType::Float), 4);
    EXPECT_FLOAT_EQ(a->GetFloat("Run"), 4.0f);
    // The old 2.5 does not carry over by name; a parameter without a default starts at 0.
    EXPECT_FLOAT_EQ(a->GetFloat("Speed"), 0.0f);
}

// Conditions: one transition Idle -> Next guarded by one condition; does it fire?
struct ConditionCase {
    const char* type;
    const char* mode;
    // The Bool cases pass 0 here, since If and IfNot look at the flag alone.
    float threshold;
    // One float serves all types: it is cast for an Int and means true for a Bool when it is not
    // 0.
    float value;
    bool fires;
};

class ConditionTest : public AnimatorTest, public ::testing::WithParamInterface<ConditionCase> {};

TEST_P(ConditionTest, TransitionFollowsTheCondition) {
    const auto& c = GetParam();
    // The JSON library turns a braced list of name and value pairs into an object and other lists
    // into arrays, so the extra brace levels are what make the one-element arrays. No default
    // state is named, and the animator starts in the first, Idle.
    nlohmann::ordered_json doc = {
        {"parameters", {{{"name", "P"}, {"type", c.type}}}},
        {"layers",
         {{{"states",
            {{{"name", "Idle"},
              {"transitions",
               {{{"to", "Next"},
                 {"conditions", {{{"parameter", "P"}, {"mode", c.mode}, {"threshold", c.threshold}}}}}}}},
             {{"name", "Next"}}}}}}}};
    // The dumped text is a temporary that lives until the end of this statement, long enough for
    // Make to parse it.
    auto* a = Make(doc.dump().c_str());
    const std::string type = c.type;
    if (type == "Float") a->SetFloat("P", c.value);
    if (type == "Int") a->SetInteger("P", static_cast<int>(c.value));
    if (type == "Bool") a->SetBool("P", c.value != 0);
    Frames(1);
    EXPECT_EQ(a->GetCurrentAnimatorStateInfo(0).IsName("Next"), c.fires);
}

// Values equal to the threshold are included to pin down that Greater and Less are strict.
INSTANTIATE_TEST_SUITE_P(
    Modes, ConditionTest,
    ::testing::Values(ConditionCase{"Float", "Greater", 0.5f, 0.6f, true},
                      ConditionCase{"Float", "Greater", 0.5f, 0.5f, false},
                      ConditionCase{"Float", "Less", 0.5f, 0.4f, true}, ConditionCase{"Int", "Less", 3, 3, false},
                      ConditionCase{"Int", "Equals", 3, 3, true}, ConditionCase{"Int", "NotEqual", 3, 3, false},
                      ConditionCase{"Int", "NotEqual", 3, 4, true}, ConditionCase{"Bool", "If", 0, 1, true},
                      ConditionCase{"Bool", "IfNot", 0, 1, false}, ConditionCase{"Bool", "IfNot", 0, 0, true},
                      ConditionCase{"Bool", "If", 0, 0, false}, ConditionCase{"Int", "Greater", 3, 4, true},
                      ConditionCase{"Int", "Greater", 3, 3, false}, ConditionCase{"Float", "Equals", 0.5f, 0.5f, true},
                      ConditionCase{"Float", "NotEqual", 0.5f, 0.5f, false}));

// A transition with a flag and a number fires only once both hold, whichever is set first; a trigger among them
// is used up only by the transition that fired.
TEST_F(AnimatorTest, EveryConditionOfATransitionMustHold) {
    auto* a = Make(R"({"parameters": [{"name": "Go", "type": "Bool"}, {"name": "Power", "type": "Float"},
                                     {"name": "Hit", "type": "Trigger"}],
      "layers": [{"states": [
        {"name": "Idle", "transitions": [
          {"to": "Run", "conditions": [{"parameter": "Go", "mode": "If"},
                                       {"parameter": "Power", "mode": "Greater", "threshold": 1}]},
          {"to": "Hurt", "conditions": [{"parameter": "Power", "mode": "Less", "threshold": 0},
                                        {"parameter": "Hit", "mode": "If"}]}]},
        {"name": "Run"}, {"name": "Hurt"}]}]})");
    // Power is 0 here: not above 1, so Run is blocked although Go is set, and not below 0, so Hurt
    // is blocked although Hit is set.
    a->SetTrigger("Hit");
    a->SetBool("Go", true);
    Frames(1);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    EXPECT_TRUE(a->IsTriggerSet("Hit")); // Power is not below 0: the trigger waits
    a->SetBool("Go", false);
    a->SetFloat("Power", 2);
    Frames(1);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    a->SetBool("Go", true);
    Frames(1);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Run"));
    // Run did not test Hit, so taking that transition leaves the trigger set.
    EXPECT_TRUE(a->IsTriggerSet("Hit"));
}

TEST_F(AnimatorTest, LoopingExitTimeBelowOneIsCheckedOncePerLoop) {
    auto* a = Make(R"({"parameters": [{"name": "Go", "type": "Bool"}],
      "layers": [{"states": [
        {"name": "Walk", "clip": {"name": "Walk", "length": 1, "loop": true},
         "transitions": [{"to": "Stop", "exitTime": 0.5, "conditions": [{"parameter": "Go", "mode": "If"}]}]},
        {"name": "Stop"}]}]})");
    // The exit point at 0.5 goes by while Go is still false. Setting Go afterwards must not use
    // that missed chance; the next one is a whole loop later.
    a->Advance(0.625f);
    a->SetBool("Go", true);
    a->Advance(0.75f); // 1.375: the next exit point (1.5) not reached yet
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Walk"));
    a->Advance(0.25f); // passes 1.5
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Stop"));
}

class Blinker : public StateBehaviour {
public:
    // Receives the "fields" object of the controller document; an absent "times" gives 0.
    void Configure(const nlohmann::ordered_json& fields) override { times = fields.value("times", 0); }
    int times = 0;
};

TEST_F(AnimatorTest, ControllerNamedBehavioursAreMadePerAnimatorWithTheirFields) {
    // Registered before the controllers are set, because the document names behaviours by text and
    // an unknown name is logged as an error.
    StateBehaviour::Register<Blinker>("Blinker");
    const char* json = R"({"layers": [{"states": [{"name": "A",
        "behaviours": [{"type": "Blinker", "fields": {"times": 3}}, {"type": "Unregistered"}]}]}]})";
    log::Capture capture;
    auto* a = Make(json);
    auto* b = GameObject::Create("Other")->AddComponent<Animator>();
    b->SetControllerJson(json);
    ASSERT_NE(a->GetBehaviour<Blinker>(), nullptr);
    EXPECT_EQ(a->GetBehaviour<Blinker>()->times, 3);
    // Two animators with the same document get separate instances, so values a behaviour stores
    // are not shared between characters.
    EXPECT_NE(a->GetBehaviour<Blinker>(), b->GetBehaviour<Blinker>());
    EXPECT_TRUE(capture.HasError("\"Unregistered\" is not registered"));
}

TEST(ControllerDepthTest, DocumentNestedTooDeeplyIsRefusedWithAnError) {
    // Behaviour fields 8000 levels deep overflowed the stack while parsing or copying them
    // (fuzz/corpus/animator_controller/deep_nesting.json); a document past the JSON depth limit is refused.
    const std::string deep = std::string(8000, '[') + std::string(8000, ']');
    // The brackets are balanced, so apart from its depth the document is well formed and the
    // refusal can only be due to the nesting.
    const std::string json = R"({"layers": [{"states": [{"name": "A", "behaviours": [{"type": "Blinker",
        "fields": {"deep": )" +
                             deep + R"(, "times": 3}}]}]}]})";
    log::Capture capture;
    EXPECT_EQ(AnimatorController::Parse(json, "doc"), nullptr);
    EXPECT_TRUE(capture.HasError("nested deeper than 100 levels"));
}

TEST_F(AnimatorTest, NestedStatesAnswerToTheirShortAndFullNamesAndHash) {
    // The dot belongs to the state's own name. What follows the last dot is the short name, and
    // IsName accepts each of the three forms.
    auto* a = Make(R"({"layers": [{"name": "Base Layer", "states": [{"name": "Idle"},
        {"name": "PowerHit.thrown_Spiral", "length": 0.5}]}]})");
    // Play takes the hash of the full path, with the layer's name in front.
    ASSERT_TRUE(a->Play(AnimatorController::StringToHash("Base Layer.PowerHit.thrown_Spiral")));
    const auto info = a->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.IsName("thrown_Spiral"));
    EXPECT_TRUE(info.IsName("PowerHit.thrown_Spiral"));
    EXPECT_TRUE(info.IsName("Base Layer.PowerHit.thrown_Spiral"));
    EXPECT_EQ(info.shortNameHash, AnimatorController::StringToHash("thrown_Spiral"));
    EXPECT_FLOAT_EQ(info.length, 0.5f);
}

// Controller documents that are refused, or kept without their bad parts.
struct ParseCase {
    // Becomes part of the test's name, where GoogleTest allows only letters, digits and
    // underscores.
    const char* name;
    const char* json;
    // Whether Parse still returns a controller. An error is expected in the log either way.
    bool usable;
    // A piece of the expected error message, not the whole text.
    const char* logged;
};

class ControllerParseTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ControllerParseTest, BadInputIsLoggedWithTheDocumentedFallback) {
    log::Capture capture;
    auto c = AnimatorController::Parse(GetParam().json, "doc");
    EXPECT_EQ(c != nullptr, GetParam().usable);
    EXPECT_TRUE(capture.HasError(GetParam().logged));
}

// A document is refused when it cannot be read or a layer has nothing to play. A bad transition,
// condition, clip name or default state is logged, and the controller is still returned.
INSTANTIATE_TEST_SUITE_P(
    Documents, ControllerParseTest,
    ::testing::Values(
        ParseCase{"NotJson", "{\"layers\": [", false, "not valid JSON"},
        ParseCase{"NoLayers", R"({"layers": []})", false, "no usable layer"},
        ParseCase{"LayerWithoutStates", R"({"layers": [{"name": "L"}]})", false, "needs states"},
        ParseCase{"UnknownDestination", R"({"layers": [{"states": [{"name": "A", "transitions": [{"to": "B",
            "exitTime": 1}]}]}]})",
                  true, "unknown destination"},
        ParseCase{"UnknownParameter", R"({"layers": [{"states": [{"name": "A"}, {"name": "B"}],
            "anyState": [{"to": "B", "conditions": [{"parameter": "X"}]}]}]})",
                  true, "unknown parameter \"X\""},
        ParseCase{"ModeDoesNotFitType", R"({"parameters": [{"name": "F", "type": "Float"}],
            "layers": [{"states": [{"name": "A", "transitions": [{"to": "A", "conditions": [{"parameter": "F",
            "mode": "If"}]}]}]}]})",
                  true, "does not fit"},
        ParseCase{"UnknownClip", R"({"layers": [{"states": [{"name": "A", "clip": "Gone"}]}]})", true, "unknown clip"},
        ParseCase{"UnknownDefault", R"({"layers": [{"default": "Z", "states": [{"name": "A"}]}]})", true,
                  "unknown default state"}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(ControllerFileTest, LoadsFromAFileAndLogsAMissingOne) {
    const auto dir = std::filesystem::temp_directory_path() / "gc_anim_test";
    std::filesystem::create_directories(dir);
    const std::string path = (dir / "hero.json").string();
    ASSERT_TRUE(FileUtil::WriteAllText(path, kFighter));
    auto c = AnimatorController::LoadFromFile(path);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->name(), "Fighter");
    // States are numbered in document order: Idle 0, Attack 1, Dead 2.
    EXPECT_EQ(c->FindState(0, "Base Layer.Dead"), 2);
    log::Capture capture;
    // A missing file gives null and an error in the log rather than an exception.
    EXPECT_EQ(AnimatorController::LoadFromFile((dir / "missing.json").string()), nullptr);
    EXPECT_TRUE(capture.HasError("cannot be read"));
    std::filesystem::remove_all(dir);
}

} // namespace
