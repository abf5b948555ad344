/*
 * Checks the scalar maths helpers: rounding and conversion to int, interpolation, wrapping,
 * angles, damping and approximate comparison. Rounding and wrapping run over tables of inputs with
 * expected results, while the rest are called directly. Edge cases include out-of-range values, an
 * empty range and a zero time step.
 */
#include "engine/math/Mathf.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

namespace eng {
namespace {

struct RoundCase {
    float value;
    int expected;
};

class RoundToIntTest : public ::testing::TestWithParam<RoundCase> {};

TEST_P(RoundToIntTest, RoundsHalvesToTheEvenNeighbour) {
    EXPECT_EQ(Mathf::RoundToInt(GetParam().value), GetParam().expected);
    // The float version must agree. -0.0f equals 0.0f, so the sign of a zero result isn't checked.
    EXPECT_EQ(Mathf::Round(GetParam().value), static_cast<float>(GetParam().expected));
}

// 2.5 goes down to 2 and 3.5 up to 4, both even; 2.49 and 2.51 show that only exact halves are
// treated this way.
INSTANTIATE_TEST_SUITE_P(Table, RoundToIntTest,
                         ::testing::Values(RoundCase{0.5f, 0}, RoundCase{1.5f, 2}, RoundCase{2.5f, 2},
                                           RoundCase{3.5f, 4}, RoundCase{-0.5f, 0}, RoundCase{-1.5f, -2},
                                           RoundCase{-2.5f, -2}, RoundCase{2.49f, 2}, RoundCase{2.51f, 3},
                                           RoundCase{-2.51f, -3}, RoundCase{7.0f, 7}));

TEST(MathfTest, IntegerConversionsSaturateInsteadOfOverflowing) {
    // Casting NaN or a float outside the int range to int is undefined in C++, so such values need
    // handling before a cast.
    EXPECT_EQ(Mathf::RoundToInt(1e20f), std::numeric_limits<int>::max());
    EXPECT_EQ(Mathf::FloorToInt(-1e20f), std::numeric_limits<int>::min());
    EXPECT_EQ(Mathf::CeilToInt(Mathf::Infinity), std::numeric_limits<int>::max());
    EXPECT_EQ(Mathf::RoundToInt(std::numeric_limits<float>::quiet_NaN()), 0);
}

TEST(MathfTest, A64BitValueClampsToTheIntRangeInsteadOfWrapping) {
    // Held in 64 bits so that kIntMax + 1 and kIntMin - 1 below don't overflow while the table is
    // built.
    constexpr std::int64_t kIntMax = std::numeric_limits<int>::max();
    constexpr std::int64_t kIntMin = std::numeric_limits<int>::min();
    for (const auto& [value, expected] :
         std::vector<std::pair<std::int64_t, int>>{{0, 0},
                                                   {-7, -7},
                                                   {kIntMax, INT_MAX},
                                                   {kIntMax + 1, INT_MAX},
                                                   {3000000000LL, INT_MAX},
                                                   {kIntMin, INT_MIN},
                                                   {kIntMin - 1, INT_MIN},
                                                   {std::numeric_limits<std::int64_t>::min(), INT_MIN}})
        EXPECT_EQ(Mathf::ClampToInt(value), expected) << value;
}

TEST(MathfTest, FloorCeilAndTruncateDifferOnNegativeValues) {
    EXPECT_EQ(Mathf::FloorToInt(-1.2f), -2);
    EXPECT_EQ(Mathf::CeilToInt(-1.2f), -1);
    // Truncation goes towards zero, so -1.8 gives -1 where floor would give -2.
    EXPECT_EQ(Mathf::TruncateToInt(-1.8f), -1);
    EXPECT_EQ(Mathf::FloorToInt(1.8f), 1);
    EXPECT_EQ(Mathf::CeilToInt(1.2f), 2);
}

TEST(MathfTest, SignCountsZeroAsPositive) {
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-0.001f), -1.0f);
}

TEST(MathfTest, InterpolationClampsOnlyWhereItSays) {
    EXPECT_FLOAT_EQ(Mathf::Lerp(10.0f, 20.0f, 1.5f), 20.0f);
    // 10 + (20 - 10) * 1.5 = 25, with nothing limiting the factor to 1.
    EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(10.0f, 20.0f, 1.5f), 25.0f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(10.0f, 20.0f, 12.5f), 0.25f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(10.0f, 20.0f, 30.0f), 1.0f);
    // Start and end coincide, so the usual formula would divide by zero; the answer is 0 instead.
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(5.0f, 5.0f, 7.0f), 0.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(1.0f, 2.0f, 0.25f), 1.25f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(1.0f, 2.0f, 5.0f), 2.0f);
}

struct WrapCase {
    float value;
    float repeat3;
    float pingPong3;
};

class WrapTest : public ::testing::TestWithParam<WrapCase> {};

TEST_P(WrapTest, RepeatAndPingPongStayWithinTheLength) {
    EXPECT_NEAR(Mathf::Repeat(GetParam().value, 3.0f), GetParam().repeat3, 1e-5f);
    EXPECT_NEAR(Mathf::PingPong(GetParam().value, 3.0f), GetParam().pingPong3, 1e-5f);
}

// PingPong runs up to 3 and back, so 4 gives 2 where Repeat gives 1. At exactly 3 Repeat has
// wrapped to 0 while PingPong is at its peak.
INSTANTIATE_TEST_SUITE_P(Table, WrapTest,
                         ::testing::Values(WrapCase{0.0f, 0.0f, 0.0f}, WrapCase{1.0f, 1.0f, 1.0f},
                                           WrapCase{4.0f, 1.0f, 2.0f}, WrapCase{-1.0f, 2.0f, 1.0f},
                                           WrapCase{6.5f, 0.5f, 0.5f}, WrapCase{3.0f, 0.0f, 3.0f}));

TEST(MathfTest, DeltaAngleTakesTheShortWayRound) {
    // 350 - 10 = 340 is more than half a turn, so the result is 340 - 360 = -20. LerpAngle below
    // adds half of the short way, 350 + 10 = 360, without wrapping to 0.
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(10.0f, 350.0f), -20.0f);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350.0f, 10.0f), 20.0f);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(0.0f, 180.0f), 180.0f);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(-720.0f, 90.0f), 90.0f);
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(350.0f, 10.0f, 0.5f), 360.0f);
}

TEST(MathfTest, SmoothDampApproachesWithoutOvershooting) {
    float velocity = 0.0f;
    float value = 0.0f;
    float previous = value;
    for (int i = 0; i < 200; ++i) {
        // The velocity carries over from call to call, so it has to live outside the loop.
        value = Mathf::SmoothDamp(value, 10.0f, velocity, 0.3f, 1.0f / 30.0f);
        ASSERT_LE(value, 10.0f);
        ASSERT_GE(value, previous);
        previous = value;
    }
    EXPECT_NEAR(value, 10.0f, 1e-3f);
}

TEST(MathfTest, SmoothDampWithNoTimeStepLeavesTheValue) {
    // Non-zero, so that resetting the velocity would be noticed.
    float velocity = 3.0f;
    EXPECT_EQ(Mathf::SmoothDamp(1.0f, 10.0f, velocity, 0.3f, 0.0f), 1.0f);
    EXPECT_EQ(velocity, 3.0f);
}

TEST(MathfTest, ApproximatelyIsRelativeToTheMagnitude) {
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.001f));
    // 0.5 at 1e6 is a ratio of 5e-7 and passes, while 0.001 at 1 fails.
    EXPECT_TRUE(Mathf::Approximately(1e6f, 1e6f + 0.5f));
    EXPECT_TRUE(Mathf::Approximately(0.0f, 0.0f));
}

} // namespace
} // namespace eng
