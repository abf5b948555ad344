/*
 * Checks how Services hands work to the main thread and how its implementations are swapped and
 * restored. Work posted from any thread waits in a queue until Step drains it on the test's
 * thread, and work posted during a drain waits for the next one. The sign-in test follows the same
 * path through a fake service, and the override tests check that a scope leaves nothing behind.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "DeviceFixture.h"
#include "engine/device/DesktopDevice.h"
#include "engine/device/FakeDevice.h"
#include "engine/device/ServicesOverride.h"
#include "engine/device/sdk/FakeGameServices.h"

using namespace eng;
using namespace eng::device;

namespace {

class ServicesTest : public device_test::DeviceFixture {};

TEST_F(ServicesTest, CompletionPostedFromAnotherThreadRunsOnTheMainThreadAtTheNextFrame) {
    const auto mainThread = std::this_thread::get_id();
    std::thread::id ranOn;
    int runs = 0;

    std::thread worker([&] {
        services().mainThread().Post([&] {
            ranOn = std::this_thread::get_id();
            ++runs;
        });
    });
    // Joining first makes sure that the post has happened, so a count of 0 means the work is
    // waiting and not merely late. It also makes the plain int runs fit to read here.
    worker.join();
    EXPECT_EQ(runs, 0);

    Step();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(ranOn, mainThread);
    // A second frame shows that finished work leaves the queue and is not run again.
    Step();
    EXPECT_EQ(runs, 1);
}

TEST_F(ServicesTest, WorkPostedWhileDrainingWaitsForTheFollowingFrame) {
    std::vector<int> order;
    services().mainThread().Post([&] {
        order.push_back(1);
        // Draining until the queue is empty would run this in the same frame, and work that keeps
        // posting itself would then never let the frame end.
        services().mainThread().Post([&] { order.push_back(2); });
    });
    Step();
    EXPECT_EQ(order, std::vector<int>{1});
    Step();
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

TEST_F(ServicesTest, ManyThreadsPostingLoseNothing) {
    std::atomic<int> runs = 0;
    std::vector<std::thread> workers;
    for (int t = 0; t < 4; ++t) {
        workers.emplace_back([&] {
            for (int i = 0; i < 250; ++i)
                services().mainThread().Post([&] { ++runs; });
        });
    }
    for (auto& w : workers)
        w.join();
    Step();
    // Four threads with 250 posts each make 1000, and one Step has to run them all.
    EXPECT_EQ(runs.load(), 1000);
}

TEST_F(ServicesTest, HeldSignInCompletedOnThePlatformThreadReachesTheCallerOnTheMainThread) {
    auto games = std::make_shared<FakeGameServices>();
    games->holdSignIn = true;
    services().SetGameServices(games);
    const auto mainThread = std::this_thread::get_id();
    std::string player;
    std::thread::id ranOn;

    services().gameServices().SignIn(false, [&](const std::string& error, const SignInAccount& account) {
        EXPECT_TRUE(error.empty());
        player = account.playerId;
        ranOn = std::this_thread::get_id();
    });
    // Several frames pass without an answer, which shows that the sign-in is really held and not
    // just a frame late.
    Step(3);
    EXPECT_TRUE(player.empty());

    std::thread platform([&] { EXPECT_TRUE(games->CompleteSignIn("", {"p-9", "Nine", "code"})); });
    platform.join();
    // The platform thread has finished, yet the caller has heard nothing: completing only queues
    // the callback.
    EXPECT_TRUE(player.empty());
    Step();
    EXPECT_EQ(player, "p-9");
    EXPECT_EQ(ranOn, mainThread);
    EXPECT_TRUE(games->IsSignedIn());
}

TEST(ServicesOverrideTest, RestoresThePreviousServicesAndDropsWaitingWork) {
    Services& services = Services::Get();
    Device* before = &services.device();
    bool ran = false;
    {
        ServicesOverride scope;
        auto fake = std::make_shared<FakeDevice>();
        services.SetDevice(fake);
        EXPECT_EQ(&services.device(), fake.get());
        services.mainThread().Post([&] { ran = true; });
    }
    EXPECT_EQ(&services.device(), before);
    // The waiting work has to go with the scope, because it refers to things that belonged to it.
    EXPECT_EQ(services.mainThread().Pending(), 0u);
    EXPECT_FALSE(ran);
}

TEST(ServicesOverrideTest, DesktopImplementationsAreTheDefault) {
    // Keeps the Reset below from outlasting this test.
    ServicesOverride scope;
    Services::Get().Reset();
    EXPECT_NE(dynamic_cast<DesktopDevice*>(&Services::Get().device()), nullptr);
}

} // namespace
