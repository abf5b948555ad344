// The room loop's reminders: a time check takes the keys that are due and no other, each once, and what is not due
// stays for a later check.
#include "room/RoomTimerHeap.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace {

struct DueCase {
    const char* name;
    std::vector<std::pair<std::string, std::int64_t>> scheduled;
    std::int64_t now;
    std::vector<std::string> due;
    std::int64_t nextAfter; // the earliest reminder left
};

class RoomTimerHeapDue : public ::testing::TestWithParam<DueCase> {};

TEST_P(RoomTimerHeapDue, TakesTheDueKeysOnceAndLeavesTheRest) {
    const DueCase& c = GetParam();
    room::RoomTimerHeap<std::string> timers;
    for (const auto& [key, when] : c.scheduled)
        timers.Schedule(key, when);
    EXPECT_EQ(timers.TakeDue(c.now), c.due);
    EXPECT_EQ(timers.Next(), c.nextAfter);
    EXPECT_TRUE(timers.TakeDue(c.now).empty()) << "a reminder is taken once";
}

constexpr std::int64_t kNever = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kAtOnce = std::numeric_limits<std::int64_t>::min();

INSTANTIATE_TEST_SUITE_P(
    Cases, RoomTimerHeapDue,
    ::testing::Values(
        DueCase{"NothingScheduled", {}, 1000, {}, kNever},
        DueCase{"NoneDueYet", {{"r1", 1001}, {"r2", 5000}}, 1000, {}, 1001},
        DueCase{"ExactlyDueIsDue", {{"r1", 1000}, {"r2", 1001}}, 1000, {"r1"}, 1001},
        DueCase{
            "OnlyThePastOnes", {{"r3", 900}, {"r1", 2000}, {"r2", 100}, {"r4", 1000}}, 1000, {"r2", "r3", "r4"}, 2000},
        // A key reminded twice (a new deadline, then its regular one) is looked at once.
        DueCase{"TwiceDueOnce", {{"r1", kAtOnce}, {"r1", 500}, {"r2", 700}}, 1000, {"r1", "r2"}, kNever},
        // Its later reminder stays for the later check.
        DueCase{"ALaterReminderOfADueKeyStays", {{"r1", 500}, {"r1", 3000}}, 1000, {"r1"}, 3000}),
    [](const auto& p) { return std::string(p.param.name); });

// Checks on a stepped clock as the room loop runs them: each key is rescheduled for its next deadline when it comes
// due, and fires at that deadline, not before.
TEST(RoomTimerHeap, RescheduledKeysFireAtTheirOwnDeadlinesOnly) {
    room::RoomTimerHeap<std::uint64_t> timers;
    // Three links checked every 300, 500 and 700 ms of the clock.
    const std::vector<std::int64_t> periods = {300, 500, 700};
    for (std::uint64_t key = 0; key < periods.size(); ++key)
        timers.Schedule(key, periods[key]);
    std::vector<std::vector<std::uint64_t>> fired;
    for (std::int64_t now = 100; now <= 1500; now += 100) {
        std::vector<std::uint64_t> due;
        if (now >= timers.Next()) due = timers.TakeDue(now);
        for (const std::uint64_t key : due) {
            EXPECT_EQ(now % periods[key], 0) << "key " << key << " fired at " << now;
            timers.Schedule(key, now + periods[key]);
        }
        fired.push_back(due);
    }
    const std::vector<std::vector<std::uint64_t>> expected = {
        {}, {}, {0}, {}, {1}, {0}, {2}, {}, {0}, {1}, {}, {0}, {}, {2}, {0, 1},
    };
    EXPECT_EQ(fired, expected);
}

} // namespace
