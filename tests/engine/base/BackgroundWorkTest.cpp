/*
 * Checks the count of background jobs, which is held up by tickets, and the wait for that count to
 * reach zero. Begin adds a job, and releasing or destroying its ticket takes the job away again.
 */
#include "engine/base/BackgroundWork.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <utility>

namespace eng {
namespace {

TEST(BackgroundWorkTest, AJobCountsFromItsTicketUntilItIsReleasedOrGone) {
    // The count is shared by the whole process, so the checks are relative to where it stood.
    const int before = BackgroundWork::Pending();
    {
        BackgroundWork::Ticket ticket = BackgroundWork::Begin();
        BackgroundWork::Ticket moved = std::move(ticket);
        EXPECT_FALSE(ticket.Held());
        EXPECT_EQ(BackgroundWork::Pending(), before + 1) << "a moved ticket counts once";
        BackgroundWork::Ticket second = BackgroundWork::Begin();
        EXPECT_EQ(BackgroundWork::Pending(), before + 2);
        second.Release();
        second.Release();
        EXPECT_EQ(BackgroundWork::Pending(), before + 1) << "a second release counts nothing";
    }
    EXPECT_EQ(BackgroundWork::Pending(), before);
}

TEST(BackgroundWorkTest, WaitIdleReturnsWhenTheLastWorkerPublishesAndGivesUpAfterItsWallTime) {
    std::atomic<bool> published{false};
    std::atomic<bool> go{false};
    // The ticket is taken on the calling thread, before the worker starts, so WaitIdle cannot find
    // the count at zero just because the thread has not run yet.
    std::thread worker([&published, &go, ticket = BackgroundWork::Begin()]() mutable {
        while (!go)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        published = true;
        // Released only after the result is stored; the other order would let WaitIdle return too
        // early.
        ticket.Release();
    });
    EXPECT_FALSE(BackgroundWork::WaitIdle(0.05)) << "the worker has not published yet";
    go = true;
    EXPECT_TRUE(BackgroundWork::WaitIdle(20.0));
    EXPECT_TRUE(published) << "idle only once the result is there";
    worker.join();
}

} // namespace
} // namespace eng
