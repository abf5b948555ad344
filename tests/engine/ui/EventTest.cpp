/*
 * Checks the order and arguments of listener calls in eng::Event, and what a running Invoke does
 * when a listener adds or removes listeners.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Event.h"

namespace {

using Calls = std::vector<std::string>;

TEST(EventTest, CallsListenersInOrderWithTheArguments) {
    eng::Event<int, const std::string&> e;
    Calls calls;
    e.AddListener([&](int n, const std::string& s) { calls.push_back("a" + std::to_string(n) + s); });
    e.AddListener([&](int n, const std::string& s) { calls.push_back("b" + std::to_string(n) + s); });
    e.Invoke(1, "x");
    EXPECT_EQ(calls, (Calls{"a1x", "b1x"}));
}

TEST(EventTest, AListenerRemovingItselfDuringInvocationRunsOnceAndLetsTheOthersRun) {
    eng::Event<> e;
    Calls calls;
    // Declared before the listener and captured by reference, because the id is known only once
    // AddListener has returned.
    eng::Event<>::ListenerId self = 0;
    self = e.AddListener([&] {
        calls.push_back("once");
        e.RemoveListener(self);
    });
    e.AddListener([&] { calls.push_back("always"); });
    e.Invoke();
    e.Invoke();
    EXPECT_EQ(calls, (Calls{"once", "always", "always"}));
    EXPECT_EQ(e.ListenerCount(), 1u);
}

TEST(EventTest, ListenersAddedDuringInvocationWaitForTheNextOne) {
    eng::Event<> e;
    int late = 0;
    // The first Invoke adds a listener that does not run yet, so late stays 0. The second runs it,
    // giving 1, and adds another that waits in turn.
    e.AddListener([&] { e.AddListener([&] { ++late; }); });
    e.Invoke();
    EXPECT_EQ(late, 0);
    e.Invoke();
    EXPECT_EQ(late, 1);
}

TEST(EventTest, RemoveAllDuringInvocationStopsTheRemainingListeners) {
    eng::Event<> e;
    int second = 0;
    e.AddListener([&] { e.RemoveAllListeners(); });
    e.AddListener([&] { ++second; });
    e.Invoke();
    EXPECT_EQ(second, 0);
    EXPECT_EQ(e.ListenerCount(), 0u);
}

TEST(EventTest, RemovingAnUnknownIdReturnsFalse) {
    eng::Event<> e;
    const auto id = e.AddListener([] {});
    EXPECT_TRUE(e.RemoveListener(id));
    EXPECT_FALSE(e.RemoveListener(id));
    // A null listener is not registered; the id 0 stands for none.
    EXPECT_EQ(e.AddListener(nullptr), 0u);
}

} // namespace
