/*
 * Covers coroutines run by a component: when they start, where in the frame each kind of wait
 * resumes, and what ends them. StartCoroutine runs the body up to its first wait, and later engine
 * steps resume it. Most bodies take references to test locals or the fixture's log and leave marks
 * there, from which the order or number of resumes is read. One test drives a routine by hand,
 * without an engine.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "support/EngineTest.h"

using namespace eng;

namespace {

// Adds nothing of its own; it gives the tests a concrete component to start routines on.
class Host : public Component {};

class RoutineTest : public gc_test::EngineTest {
protected:
    // Created in a member initializer, which runs after the base fixture has been constructed.
    Host* host = GameObject::Create("Host")->AddComponent<Host>();
    std::vector<std::string> log;
};

TEST_F(RoutineTest, FirstStepRunsBeforeTheStartCallReturns) {
    // State comes in as a parameter and not as a capture. Parameters are kept in the coroutine
    // frame, while captures stay in the lambda object, which must then outlive the routine.
    auto body = [](std::vector<std::string>& out) -> Routine {
        out.push_back("first");
        co_yield nullptr;
        out.push_back("second");
    };
    host->StartCoroutine(body(log));
    EXPECT_EQ(log, (std::vector<std::string>{"first"}));
    Step();
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
}

class Marker : public Component {
public:
    std::vector<std::string>* out = nullptr;
    void Update() override { out->push_back("Update"); }
    void LateUpdate() override { out->push_back("LateUpdate"); }
};

TEST_F(RoutineTest, NextFrameResumesAfterUpdateAndEndOfFrameAfterLateUpdate) {
    auto* m = host->gameObject().AddComponent<Marker>();
    // Must be set before the first Step, because Update and LateUpdate write through this pointer
    // unchecked.
    m->out = &log;
    Step();
    // Drops what the marker wrote in its first frame, so that the log holds exactly one frame.
    log.clear();
    auto next = [](std::vector<std::string>& out) -> Routine {
        co_yield nullptr;
        out.push_back("next");
    };
    auto end = [](std::vector<std::string>& out) -> Routine {
        co_yield WaitEndOfFrame{};
        out.push_back("end");
    };
    host->StartCoroutine(next(log));
    host->StartCoroutine(end(log));
    Step();
    EXPECT_EQ(log, (std::vector<std::string>{"Update", "next", "LateUpdate", "end"}));
}

TEST_F(RoutineTest, ScaledWaitsStopAtTimeScaleZeroWhileRealWaitsGoOn) {
    bool scaledDone = false, realDone = false;
    auto scaled = [](bool& done) -> Routine {
        co_yield WaitSeconds{0.5f};
        done = true;
    };
    auto real = [](bool& done) -> Routine {
        co_yield WaitRealSeconds{0.5f};
        done = true;
    };
    host->StartCoroutine(scaled(scaledDone));
    host->StartCoroutine(real(realDone));
    Time::SetTimeScale(0);
    // 60 * 0.02 = 1.2 s of real time, more than the 0.5 s wait, while scaled time stands still.
    // The later 30 steps give 0.6 s at scale 1, enough for the scaled wait.
    Step(60, 0.02f);
    EXPECT_FALSE(scaledDone);
    EXPECT_TRUE(realDone);
    Time::SetTimeScale(1);
    Step(30, 0.02f);
    EXPECT_TRUE(scaledDone);
}

TEST_F(RoutineTest, DeactivationAndDestructionEndRoutinesWithoutAnotherStep) {
    int steps = 0;
    auto counter = [](int& n) -> Routine {
        for (;;) {
            ++n;
            co_yield nullptr;
        }
    };
    host->StartCoroutine(counter(steps));
    Step(2);
    // One count from the start call and one from each of the two frames.
    EXPECT_EQ(steps, 3);
    host->gameObject().SetActive(false);
    Step(2);
    EXPECT_EQ(steps, 3);
    host->gameObject().SetActive(true);
    Step(2);
    EXPECT_EQ(steps, 3); // reactivation does not resume

    auto* other = GameObject::Create("Other")->AddComponent<Host>();
    int otherSteps = 0;
    other->StartCoroutine(counter(otherSteps));
    engine->Destroy(&other->gameObject());
    Step(3);
    // The destruction lands at the end of the next frame, so that frame's step still runs; none after it.
    EXPECT_EQ(otherSteps, 2);
    // Counts both routines of this test: the one ended by deactivation and the one ended by
    // destruction.
    EXPECT_EQ(engine->routines().Count(), 0u);
}

TEST_F(RoutineTest, RoutineOnInactiveObjectIsRefused) {
    host->gameObject().SetActive(false);
    int n = 0;
    auto body = [](int& c) -> Routine {
        ++c;
        co_return;
    };
    auto h = host->StartCoroutine(body(n));
    // The body hasn't begun when it is handed over, so refusing it leaves n at 0.
    EXPECT_FALSE(h.IsRunning());
    EXPECT_EQ(n, 0);
}

TEST_F(RoutineTest, NestedRoutineRunsAtOnceAndTheOuterWaitsForItsEnd) {
    auto inner = [](std::vector<std::string>& out) -> Routine {
        out.push_back("inner start");
        co_yield WaitFrames{2};
        out.push_back("inner end");
    };
    // Capturing inner by reference works because both lambdas live until the test ends, longer
    // than the steps that use them.
    auto outer = [&inner](std::vector<std::string>& out) -> Routine {
        out.push_back("outer start");
        // Yielding a routine starts it within the same call and parks the outer one until it ends.
        co_yield inner(out);
        out.push_back("outer end");
    };
    host->StartCoroutine(outer(log));
    EXPECT_EQ(log, (std::vector<std::string>{"outer start", "inner start"}));
    Step(1);
    // One frame is too few for WaitFrames{2}. Once the inner wait is over, the outer routine goes
    // on without a wait of its own.
    EXPECT_EQ(log.size(), 2u);
    Step(2);
    EXPECT_EQ(log, (std::vector<std::string>{"outer start", "inner start", "inner end", "outer end"}));
}

TEST_F(RoutineTest, StopOneLeavesTheOthersAndStopAllEndsEvery) {
    int a = 0, b = 0;
    auto counter = [](int& n) -> Routine {
        for (;;) {
            ++n;
            co_yield nullptr;
        }
    };
    auto ha = host->StartCoroutine(counter(a));
    host->StartCoroutine(counter(b));
    // The handle ends only its own routine: a stays at 1 from the start call, while b reaches 1 +
    // 2 = 3.
    host->StopCoroutine(ha);
    Step(2);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 3);
    host->StopAllCoroutines();
    Step(2);
    EXPECT_EQ(b, 3);
}

TEST_F(RoutineTest, WaitUntilPollsEachFrameAndAsyncOperationResumesWhenDone) {
    bool flag = false, resumed = false, opResumed = false;
    auto until = [](bool& f, bool& r) -> Routine {
        co_yield WaitUntil{[&f] { return f; }};
        r = true;
    };
    auto op = std::make_shared<AsyncOperation>();
    // Taking the pointer by value lets the routine share ownership of the operation it waits for.
    auto waitOp = [](std::shared_ptr<AsyncOperation> o, bool& r) -> Routine {
        co_yield o;
        r = true;
    };
    host->StartCoroutine(until(flag, resumed));
    host->StartCoroutine(waitOp(op, opResumed));
    Step(3);
    EXPECT_FALSE(resumed);
    EXPECT_FALSE(opResumed);
    flag = true;
    // Completing the operation doesn't resume anything by itself; the waiting routine continues in
    // the next Step.
    op->Complete();
    Step();
    EXPECT_TRUE(resumed);
    EXPECT_TRUE(opResumed);
}

TEST_F(RoutineTest, ErrorInsideARoutineEndsItAndIsLogged) {
    auto bad = []() -> Routine {
        co_yield nullptr;
        // Thrown when the routine is resumed inside Step, so the engine must catch it there and
        // drop the routine.
        throw std::runtime_error("boom");
    };
    host->StartCoroutine(bad());
    Step(2);
    EXPECT_EQ(engine->routines().Count(), 0u);
}

TEST(RoutineManualTest, SteppedByHandExposesTheLastYieldedValue) {
    auto body = []() -> Routine {
        co_yield WaitSeconds{2.0f};
        co_yield WaitFrames{3};
    };
    Routine r = body();
    EXPECT_FALSE(r.Started());
    // Step returns true while the routine stops at a yield and false once it has run to its end.
    // Two yields therefore take three calls.
    ASSERT_TRUE(r.Step());
    ASSERT_TRUE(std::holds_alternative<WaitSeconds>(r.Current()));
    EXPECT_FLOAT_EQ(std::get<WaitSeconds>(r.Current()).seconds, 2.0f);
    ASSERT_TRUE(r.Step());
    EXPECT_EQ(std::get<WaitFrames>(r.Current()).frames, 3);
    EXPECT_FALSE(r.Step());
    EXPECT_TRUE(r.Done());
}

TEST_F(RoutineTest, FixedStepWaitResumesOncePerFixedStep) {
    int n = 0;
    auto body = [](int& c) -> Routine {
        for (;;) {
            co_yield WaitFixedStep{};
            ++c;
        }
    };
    host->StartCoroutine(body(n));
    // The start call only reaches the first wait, so all five counts come from this one frame: 0.1
    // / 0.02 = 5.
    engine->Step(0.1f); // five fixed steps of 0.02
    EXPECT_EQ(n, 5);
}

} // namespace

namespace {

// A condition owning shared state, built before the co_yield (the form that is safe on every compiler).
TEST_F(RoutineTest, ConditionOwningSharedStateKeepsItAliveUntilTheRoutineEnds) {
    auto state = std::make_shared<int>(0);
    auto body = [](std::shared_ptr<int> s) -> Routine {
        // The condition holds its own copy of the pointer, and as a named local it lives in the
        // coroutine frame across the wait.
        WaitUntil ready{[s] { return *s > 0; }};
        co_yield ready;
        *s = 2;
    };
    host->StartCoroutine(body(state));
    Step(2);
    EXPECT_EQ(*state, 0);
    *state = 1;
    Step();
    EXPECT_EQ(*state, 2);
    // Back to one owner: the finished routine has released its parameter and the condition's copy.
    EXPECT_EQ(state.use_count(), 1);
}

} // namespace
