/*
 * Pins down when components get their life-cycle calls, when destruction takes effect, and how
 * scene loads and time advance. A Recorder appends "name.call" to the running fixture's log
 * through g_log, and the tests compare that log with an exact sequence. Most clear the log after
 * their set-up, so that only the calls under test remain. Time is driven by hand through Step,
 * which makes the number of fixed steps predictable. The last test nests engines of its own and so
 * does without the fixture.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "support/EngineTest.h"

using namespace eng;

namespace {

// Points at the log of the running LifecycleTest, and is null outside one, where Recorders write
// nothing.
std::vector<std::string>* g_log = nullptr;

// Records every life-cycle call with its name.
class Recorder : public Component {
public:
    explicit Recorder(std::string n = "R") : name(std::move(n)) {}
    std::string name;
    void Awake() override { Add("Awake"); }
    void OnEnable() override { Add("OnEnable"); }
    void Start() override { Add("Start"); }
    void FixedUpdate() override { Add("FixedUpdate"); }
    void Update() override { Add("Update"); }
    void LateUpdate() override { Add("LateUpdate"); }
    void OnDisable() override { Add("OnDisable"); }
    void OnDestroy() override { Add("OnDestroy"); }
    void Add(const char* what) {
        if (g_log) g_log->push_back(name + "." + what);
    }
};

class LifecycleTest : public gc_test::EngineTest {
protected:
    LifecycleTest() { g_log = &log; }
    // This body runs before log and the base fixture are destroyed, so a Recorder called during
    // their teardown finds null instead of a dead vector.
    ~LifecycleTest() override { g_log = nullptr; }
    void Clear() { log.clear(); }
    std::vector<std::string> log;
};

using Calls = std::vector<std::string>;

TEST_F(LifecycleTest, ActiveObjectGetsAwakeAndEnableAtOnceThenStartBeforeFirstUpdate) {
    auto* go = GameObject::Create("A");
    go->AddComponent<Recorder>();
    EXPECT_EQ(log, (Calls{"R.Awake", "R.OnEnable"}));
    Clear();
    // 1/50 s frame: exactly one fixed step of 0.02.
    engine->Step(0.02f);
    EXPECT_EQ(log, (Calls{"R.Start", "R.FixedUpdate", "R.Update", "R.LateUpdate"}));
}

TEST_F(LifecycleTest, InactiveObjectIsCreatedOnlyWhenFirstActivated) {
    auto* go = GameObject::Create("A");
    go->SetActive(false);
    go->AddComponent<Recorder>();
    // Frames alone don't wake a component: Awake waits for the first activation of its object.
    Step(3);
    EXPECT_TRUE(log.empty());
    go->SetActive(true);
    EXPECT_EQ(log, (Calls{"R.Awake", "R.OnEnable"}));
    Clear();
    go->SetActive(false);
    go->SetActive(true);
    // Awake is once; enable and disable follow every change.
    EXPECT_EQ(log, (Calls{"R.OnDisable", "R.OnEnable"}));
}

TEST_F(LifecycleTest, EnableNotificationsGoOutOnlyWhenTheEffectiveStateChanges) {
    auto* parent = GameObject::Create("P");
    auto* child = GameObject::Create("C", parent);
    child->AddComponent<Recorder>("C");
    Clear();
    child->SetActive(false);
    parent->SetActive(false); // child already inactive: no call
    EXPECT_EQ(log, (Calls{"C.OnDisable"}));
    Clear();
    child->SetActive(true); // parent still inactive: no call
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());
    // The child's own flag was set while the parent was off, so turning the parent on is what
    // makes the child active and sends its single OnEnable.
    parent->SetActive(true);
    EXPECT_EQ(log, (Calls{"C.OnEnable"}));
}

class Spawner : public Component {
public:
    // Limits the spawning to one component; without it each Update would add another Recorder and
    // the expected log would not hold.
    bool spawned = false;
    void Update() override {
        if (spawned) return;
        spawned = true;
        gameObject().AddComponent<Recorder>("New");
    }
};

TEST_F(LifecycleTest, ComponentAddedDuringAnUpdateStartsOnTheNextFrame) {
    auto* go = GameObject::Create("A");
    go->AddComponent<Spawner>();
    engine->Step(0.01f); // no fixed step this frame
    EXPECT_EQ(log, (Calls{"New.Awake", "New.OnEnable"}));
    Clear();
    // The two frames add up to 0.02 s, so this one contains the first fixed step, and Start comes
    // ahead of it.
    engine->Step(0.01f);
    EXPECT_EQ(log, (Calls{"New.Start", "New.FixedUpdate", "New.Update", "New.LateUpdate"}));
}

TEST_F(LifecycleTest, DisabledComponentIsNotUpdatedAndNotStartedUntilEnabled) {
    auto* go = GameObject::Create("A");
    auto* r = go->AddComponent<Recorder>();
    // Awake and the first OnEnable already ran inside AddComponent, which is why the sequence
    // after re-enabling has a new OnEnable but no Awake.
    r->SetEnabled(false);
    Clear();
    engine->Step(0.01f);
    EXPECT_TRUE(log.empty());
    r->SetEnabled(true);
    engine->Step(0.01f); // 0.02 s in all: one fixed step
    EXPECT_EQ(log, (Calls{"R.OnEnable", "R.Start", "R.FixedUpdate", "R.Update", "R.LateUpdate"}));
}

class SelfDestroyer : public Component {
public:
    // Destroy only marks the object here, so this component stays valid until its Update has
    // returned.
    void Update() override { Destroy(&gameObject()); }
};

TEST_F(LifecycleTest, DestroyDuringAnUpdateTakesEffectAtTheEndOfTheFrame) {
    auto* go = GameObject::Create("A");
    go->AddComponent<SelfDestroyer>();
    auto* r = go->AddComponent<Recorder>();
    // The raw pointers dangle once the frame ends, so the checks after it go through Refs taken
    // beforehand.
    Ref<GameObject> ref(go);
    Ref<Recorder> rref(r);
    Clear();
    // A frame of 0.01 s is shorter than a fixed step, hence no FixedUpdate in the expected calls.
    engine->Step(0.01f);
    // The recorder still ran its Update and LateUpdate in that frame, then was disabled and destroyed.
    EXPECT_EQ(log, (Calls{"R.Start", "R.Update", "R.LateUpdate", "R.OnDisable", "R.OnDestroy"}));
    EXPECT_FALSE(ref);
    EXPECT_FALSE(rref);
    EXPECT_TRUE(ref.IsDestroyed());
    EXPECT_EQ(engine->activeScene().RootCount(), 0u);
}

TEST_F(LifecycleTest, DelayedDestroyWaitsForScaledTime) {
    auto* go = GameObject::Create("A");
    Ref<GameObject> ref(go);
    engine->Destroy(go, 0.5f);
    Step(20, 0.02f); // 0.4 s
    EXPECT_TRUE(ref);
    // Six more frames make 26 * 0.02 = 0.52 s, just past the delay of 0.5 s.
    Step(6, 0.02f);
    EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, DestroyingAComponentLeavesItsObject) {
    auto* go = GameObject::Create("A");
    auto* r = go->AddComponent<Recorder>();
    Clear();
    engine->Destroy(r);
    // A component queued for destruction can still be found; only the end of the next step takes
    // it off the object, which itself lives on.
    EXPECT_EQ(go->GetComponent<Recorder>(), r); // until the end of the frame
    engine->Step(0.01f);
    EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);
    EXPECT_TRUE(Ref<GameObject>(go));
}

// OnDisable and OnDestroy are owed only to a component that has had its Awake, and this one never
// got it.
TEST_F(LifecycleTest, ObjectNeverActivatedIsDestroyedWithoutCallbacks) {
    auto* go = GameObject::Create("A");
    go->SetActive(false);
    go->AddComponent<Recorder>();
    engine->Destroy(go);
    Step();
    EXPECT_TRUE(log.empty());
}

// The load destroys what belongs to the old scene, with its OnDestroy calls, and keeps what was
// made persistent. The builder's true return makes the operation succeed, and the object it
// created can then be found.
TEST_F(LifecycleTest, PersistentObjectsSurviveASceneChange) {
    engine->RegisterScene("next", [](const std::string&) {
        GameObject::Create("FromScene");
        return true;
    });
    auto* keep = GameObject::Create("Keep");
    engine->MakePersistent(keep);
    auto* drop = GameObject::Create("Drop");
    drop->AddComponent<Recorder>("Drop");
    Ref<GameObject> keepRef(keep), dropRef(drop);
    auto op = engine->LoadSceneAsync("next");
    ASSERT_TRUE(StepUntil([&] { return op->IsDone(); }, 10));
    EXPECT_FALSE(op->Failed());
    EXPECT_TRUE(keepRef);
    EXPECT_FALSE(dropRef);
    EXPECT_EQ(engine->ActiveSceneName(), "next");
    EXPECT_NE(engine->FindObject("FromScene"), nullptr);
    EXPECT_NE(std::find(log.begin(), log.end(), "Drop.OnDestroy"), log.end());
}

// An unregistered name finishes at once, with no frame stepped, so a caller that waits for IsDone
// doesn't wait forever.
TEST_F(LifecycleTest, UnknownSceneCompletesFailed) {
    auto op = engine->LoadSceneAsync("nowhere");
    EXPECT_TRUE(op->IsDone());
    EXPECT_TRUE(op->Failed());
}

TEST_F(LifecycleTest, SceneProgressWaitsWhileActivationIsHeld) {
    engine->RegisterScene("s", [](const std::string&) { return true; });
    auto op = engine->LoadSceneAsync("s");
    // Set before the first step, so the load can't activate in the meantime; progress then rests
    // at 0.9 until the flag is released, and one more frame completes it.
    op->allowSceneActivation = false;
    Step(5);
    EXPECT_FALSE(op->IsDone());
    EXPECT_FLOAT_EQ(op->Progress(), 0.9f);
    op->allowSceneActivation = true;
    Step();
    EXPECT_TRUE(op->IsDone());
}

TEST_F(LifecycleTest, FixedStepsFollowScaledTime) {
    auto* go = GameObject::Create("A");
    go->AddComponent<Recorder>();
    Step(); // start
    Clear();
    engine->Step(0.05f); // 2 steps of 0.02 (0.06 accumulated -> 2.5 -> 2 steps with the 0.0167 before)
    auto fixed = std::count(log.begin(), log.end(), "R.FixedUpdate");
    // A frame of 0.05 s holds two whole steps of 0.02, and time left over from the frame before
    // may add another, so the check is a lower bound.
    EXPECT_GE(fixed, 2);
    Clear();
    // At scale zero no scaled time builds up, so fixed steps stop, while Update still runs once in
    // each of the 10 frames.
    Time::SetTimeScale(0);
    Step(10);
    EXPECT_EQ(std::count(log.begin(), log.end(), "R.FixedUpdate"), 0);
    EXPECT_EQ(std::count(log.begin(), log.end(), "R.Update"), 10);
}

} // namespace

// The time read goes to whichever engine is current: a second engine's own, the first one's again when the
// second ends, and what was current before once both end (zeros when none runs; no read of an ended engine).
TEST(EngineTimeTest, TimeReadFollowsTheCurrentEngine) {
    // Taken first because an engine may already be current; the last check expects this same value
    // once both engines here have ended.
    const double before = Time::time();
    if (!Engine::TryCurrent()) {
        EXPECT_EQ(before, 0.0);
    }
    {
        Engine outer;
        outer.Step(0.25f, 2);
        const double outerTime = Time::time();
        EXPECT_GT(outerTime, 0.0);
        {
            // The inner scope ends this engine before the outer one, which hands the time reads
            // back to outer.
            Engine inner;
            EXPECT_EQ(Time::time(), 0.0);
            inner.Step(0.125f);
            EXPECT_GT(Time::time(), 0.0);
            EXPECT_NE(Time::time(), outerTime);
        }
        // Exact equality holds because outer wasn't stepped while inner was current, so its clock
        // stood still.
        EXPECT_EQ(Time::time(), outerTime);
        outer.Step(0.25f);
        EXPECT_GT(Time::time(), outerTime);
    }
    EXPECT_EQ(Time::time(), before);
}
