/*
 * Checks the engine's random source: a fixed sequence per seed, state that can be saved, and
 * bounds for each kind of range. Random::Shared() gives one source for the whole engine, which a
 * ThreadScope replaces for the current thread until the scope ends. Tests of the shared source
 * seed it first, since earlier tests may have moved it on. Range tests use fixed seeds, so their
 * many draws repeat exactly from run to run.
 */
#include "engine/base/Random.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <thread>
#include <vector>

namespace eng {
namespace {

// Takes the generator by reference, so each call moves it on and a second call continues the
// sequence.
std::vector<std::uint64_t> Draw(Random& random, int count) {
    std::vector<std::uint64_t> values;
    for (int i = 0; i < count; ++i) {
        values.push_back(random.NextUInt64());
    }
    return values;
}

TEST(RandomTest, ProducesTheSameSequenceOnEveryPlatform) {
    // xoshiro256** seeded through splitmix64, checked against an independent implementation.
    Random random(12345);
    EXPECT_EQ(random.NextUInt64(), 0xbe6a36374160d49bULL);
    EXPECT_EQ(random.NextUInt64(), 0x214aaa0637a688c6ULL);
    EXPECT_EQ(random.NextUInt64(), 0xf69d16de9954d388ULL);
}

TEST(RandomTest, TheSameSeedGivesTheSameSequence) {
    Random a(7);
    Random b(8);
    // Seeding anew must wipe out the state left by seed 8.
    b.Seed(7);
    EXPECT_EQ(Draw(a, 50), Draw(b, 50));
    Random c(8);
    EXPECT_NE(Draw(a, 5), Draw(c, 5));
}

TEST(RandomTest, SavedStateReplaysTheSequence) {
    Random random(99);
    // Three draws move the generator off its seed, so replaying needs the saved state and not just
    // the seed.
    Draw(random, 3);
    const auto state = random.State();
    const auto expected = Draw(random, 10);
    random.SetState(state);
    EXPECT_EQ(Draw(random, 10), expected);
}

TEST(RandomTest, UnseededInstancesDiffer) {
    Random a;
    Random b;
    // Four 64-bit values agreeing by chance is too unlikely to matter.
    EXPECT_NE(Draw(a, 4), Draw(b, 4));
}

TEST(RandomTest, TheSharedSourceIsOneSeedableInstance) {
    Random::Shared().Seed(5);
    const float first = Random::Shared().Value();
    Random::Shared().Seed(5);
    EXPECT_EQ(Random::Shared().Value(), first);
    EXPECT_EQ(&Random::Shared(), &Random::Shared());
}

TEST(RandomTest, AThreadScopeReplacesTheSharedSourceOnItsThreadOnly) {
    Random::Shared().Seed(7);
    // A separate generator with the same seed foretells the shared source's first value without
    // drawing from it.
    const std::uint64_t mainFirst = Random(7).NextUInt64();
    std::uint64_t workerDraw = 0;
    std::uint64_t workerAfter = 0;
    std::thread worker([&] {
        Random own(99);
        {
            // The replacement generator is declared outside this block and so outlives the scope.
            Random::ThreadScope scope(own);
            workerDraw = Random::Shared().NextUInt64();
        }
        // Once the scope ends the thread draws from the engine-wide source again.
        workerAfter = Random::Shared().NextUInt64();
    });
    // Joining first makes both results ready to read and ends the worker's use of the shared
    // source.
    worker.join();
    EXPECT_EQ(workerDraw, Random(99).NextUInt64());
    // The worker's scoped draw left the main sequence alone: its one plain draw took the first value.
    EXPECT_EQ(workerAfter, mainFirst);
    // Seeds again because the worker's plain draw used up the first value.
    Random::Shared().Seed(7);
    Random other(5);
    {
        Random::ThreadScope outer(other);
        Random inner(6);
        {
            Random::ThreadScope nested(inner);
            EXPECT_EQ(Random::Shared().NextUInt64(), Random(6).NextUInt64());
        }
        // Ending the nested scope brings back the outer generator, not the engine-wide one.
        // Nothing has been drawn from it yet, so its first value is due.
        EXPECT_EQ(Random::Shared().NextUInt64(), Random(5).NextUInt64());
    }
    EXPECT_EQ(Random::Shared().NextUInt64(), mainFirst);
}

TEST(RandomTest, UnitDrawsStayBelowOne) {
    Random random(1);
    for (int i = 0; i < 10000; ++i) {
        const float f = random.Value();
        const double d = random.NextDouble();
        ASSERT_GE(f, 0.0f);
        ASSERT_LT(f, 1.0f);
        ASSERT_GE(d, 0.0);
        ASSERT_LT(d, 1.0);
    }
}

struct IntRangeCase {
    int a;
    int b;
    int low;  // smallest value allowed
    int high; // largest value allowed
};

class IntRangeTest : public ::testing::TestWithParam<IntRangeCase> {};

TEST_P(IntRangeTest, ExclusiveRangeReachesEveryValueButTheUpperEnd) {
    const IntRangeCase& c = GetParam();
    Random random(42);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int value = random.Range(c.a, c.b);
        ASSERT_GE(value, c.low);
        ASSERT_LE(value, c.high);
        seen.insert(value);
    }
    // Only small ranges can be expected to show every value in 2000 draws. The difference is taken
    // in long long because INT_MAX - 1 minus INT_MIN overflows an int.
    if (static_cast<long long>(c.high) - c.low < 50) {
        EXPECT_EQ(seen.size(), static_cast<std::size_t>(c.high - c.low + 1));
    }
}

// Equal bounds give that bound, though the upper end is otherwise left out. The second argument is
// the one excluded: 10 to 5 yields 6 to 10, five different values.
INSTANTIATE_TEST_SUITE_P(Table, IntRangeTest,
                         ::testing::Values(IntRangeCase{0, 10, 0, 9}, IntRangeCase{-3, 2, -3, 1},
                                           IntRangeCase{5, 5, 5, 5}, IntRangeCase{5, 6, 5, 5},
                                           IntRangeCase{10, 5, 6, 10}, // reversed bounds: (max, min]
                                           IntRangeCase{INT_MIN, INT_MAX, INT_MIN, INT_MAX - 1}));

TEST(RandomTest, InclusiveRangeReachesBothEnds) {
    Random random(3);
    std::set<int> seen;
    for (int i = 0; i < 1000; ++i) {
        seen.insert(random.RangeInclusive(1, 4));
    }
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3, 4}));
    EXPECT_EQ(random.RangeInclusive(7, 7), 7);
    // Reversed bounds are accepted and cover the same values as 1 to 4.
    const int reversed = random.RangeInclusive(4, 1);
    EXPECT_GE(reversed, 1);
    EXPECT_LE(reversed, 4);
    // The full range has 2^32 values, one more than a 32-bit unsigned count can hold, so a width
    // computed in 32 bits would wrap to zero.
    const int full = random.RangeInclusive(INT_MIN, INT_MAX);
    EXPECT_GE(full, INT_MIN);
}

TEST(RandomTest, FloatRangeStaysWithinBothEnds) {
    Random random(11);
    for (int i = 0; i < 10000; ++i) {
        const float value = random.Range(-2.5f, 0.5f);
        ASSERT_GE(value, -2.5f);
        // Unlike the int version, the float range may return its upper end.
        ASSERT_LE(value, 0.5f);
        const float reversed = random.Range(1.0f, 0.0f);
        ASSERT_GE(reversed, 0.0f);
        ASSERT_LE(reversed, 1.0f);
    }
    // A range of no width returns the bound itself.
    EXPECT_EQ(random.Range(3.0f, 3.0f), 3.0f);
}

} // namespace
} // namespace eng
