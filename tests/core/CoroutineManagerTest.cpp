/*
 * Drives the coroutine manager one sweep at a time and compares what the tasks logged with the
 * sweep they should have run in. StartCoroutine only queues a task; the end of a sweep admits it,
 * and the next sweep gives it its first step. The same rule holds for tasks started from inside a
 * running step, so each test counts one sweep for admission before any output.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/CoroutineManager.h"
#include "support/EngineTest.h"

using Game::CoroutineManager;
using Game::WaitForTime;

namespace {

class CoroutineManagerTest : public gc_test::EngineTest {
protected:
    // Advances the (manual) monotonic clock without running frames.
    void Advance(double seconds) { engine->manualClock()->Advance(seconds); }
    CoroutineManager mgr;
    std::vector<std::string> log;
};

// The name is taken by value so that the coroutine frame owns it after the caller returns, while
// the log is a reference and must outlive the task. A task of n steps needs n + 1 resumptions,
// since the last one only leaves the loop and ends it.
eng::Routine Counter(std::vector<std::string>& log, std::string name, int steps) {
    for (int i = 0; i < steps; ++i) {
        log.push_back(name + std::to_string(i));
        co_yield nullptr;
    }
}

TEST_F(CoroutineManagerTest, TaskStartedBetweenSweepsTakesItsFirstStepOnTheSweepAfterAdmission) {
    mgr.StartCoroutine(Counter(log, "a", 3));
    EXPECT_EQ(mgr.PendingCount(), 1u);
    mgr.Update(); // admits
    EXPECT_TRUE(log.empty());
    mgr.Update();
    mgr.Update();
    EXPECT_EQ(log, (std::vector<std::string>{"a0", "a1"}));
}

TEST_F(CoroutineManagerTest, WaitForTimeUsesRealTimeWhateverTheTimeScale) {
    bool done = false;
    auto body = [](bool& d) -> eng::Routine {
        co_yield std::make_shared<WaitForTime>(0.5f);
        d = true;
    };
    // With a scale of 0 scaled time stands still, so only a wait on real time can end here.
    eng::Time::SetTimeScale(0);
    mgr.StartCoroutine(body(done));
    mgr.Update(); // admit
    mgr.Update(); // first step: yields the wait
    Advance(0.499);
    mgr.Update();
    EXPECT_FALSE(done);
    // 0.499 + 0.001 reaches the 0.5 limit without passing it, and that is enough to resume.
    Advance(0.001);
    mgr.Update();
    EXPECT_TRUE(done);
}

TEST_F(CoroutineManagerTest, ZeroWaitGoesOnAtTheNextSweep) {
    int steps = 0;
    auto body = [](int& n) -> eng::Routine {
        ++n;
        co_yield std::make_shared<WaitForTime>();
        ++n;
        co_yield std::make_shared<WaitForTime>(0.0f);
        ++n;
    };
    mgr.StartCoroutine(body(steps));
    // The four sweeps are the admission, then one per increment; nothing is yielded after the
    // third, so the task also ends in the fourth.
    for (int i = 0; i < 4; ++i)
        mgr.Update();
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(mgr.RunningCount(), 0u);
}

TEST_F(CoroutineManagerTest, SubTaskWaitResumesOnTheFirstSweepAfterItsEnd) {
    // The coroutine reads the captured this from the lambda object, not from its own frame, so the
    // lambda is kept in a variable that lives through all the sweeps.
    auto parent = [this]() -> eng::Routine {
        log.push_back("parent start");
        co_yield mgr.StartCoroutine(Counter(log, "sub", 2));
        log.push_back("parent end");
    };
    mgr.StartCoroutine(parent());
    mgr.Update(); // admit parent
    mgr.Update(); // parent steps, sub pending -> admitted at end
    mgr.Update(); // sub0
    mgr.Update(); // sub1
    mgr.Update(); // sub ends (removed); parent still sees it until then
    mgr.Update(); // parent resumes
    EXPECT_EQ(log, (std::vector<std::string>{"parent start", "sub0", "sub1", "parent end"}));
}

TEST_F(CoroutineManagerTest, StopAllInsideAStepEndsTheSweepAndAdmitsTheNewTask) {
    auto changer = [this]() -> eng::Routine {
        log.push_back("changer");
        // The running step still goes on to its next yield after this call, but its task is
        // dropped too, so "changer resumed" is never logged.
        mgr.StopAllCoroutine();
        mgr.StartCoroutine(Counter(log, "new", 1));
        co_yield nullptr;
        log.push_back("changer resumed");
    };
    mgr.StartCoroutine(changer());
    mgr.StartCoroutine(Counter(log, "other", 5));
    mgr.Update(); // admit both
    mgr.Update(); // changer stops all; other is skipped; new admitted
    mgr.Update(); // new steps
    mgr.Update();
    EXPECT_EQ(log, (std::vector<std::string>{"changer", "new0"}));
}

TEST_F(CoroutineManagerTest, StepErrorGoesToTheCallbackOnceAndOnlyThatTaskEnds) {
    int errors = 0;
    mgr.ErrorCallback = [&errors](std::exception_ptr) { ++errors; };
    auto bad = []() -> eng::Routine {
        throw std::runtime_error("bad step");
        // Never reached, but it makes the lambda a coroutine; without it the throw would happen in
        // the call to bad() and not inside a sweep.
        co_return;
    };
    mgr.StartCoroutine(bad());
    mgr.StartCoroutine(Counter(log, "good", 3));
    // One sweep admits both tasks and three step them; the bad one throws in the second, and the
    // later sweeps show that it is not run again.
    for (int i = 0; i < 4; ++i)
        mgr.Update();
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"good0", "good1", "good2"}));
}

TEST_F(CoroutineManagerTest, PendingTaskIsContainedAndStopAllFromOutsideEmptiesBoth) {
    auto r = Counter(log, "x", 3);
    // The handle is kept in r because IsContain looks a task up by it, here while the task is
    // still waiting for admission.
    mgr.StartCoroutine(r);
    EXPECT_TRUE(mgr.IsContain(r));
    mgr.StopAllCoroutine();
    EXPECT_FALSE(mgr.IsContain(r));
    mgr.Update();
    EXPECT_TRUE(log.empty());
}

} // namespace
