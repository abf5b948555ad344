/*
 * Checks the vector types and Rect: products, equality, normalising, angles, interpolation,
 * projection and containment. Small inputs with known answers are compared by equality, which for
 * Vector3 tolerates tiny errors, or with an explicit tolerance.
 */
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

#include <gtest/gtest.h>

namespace eng {
namespace {

TEST(VectorTest, CrossFollowsTheLeftHandedAxes) {
    // Swapping the operands negates a cross product, so their order matters here.
    EXPECT_EQ(Vector3::Cross(Vector3::right, Vector3::up), Vector3::forward);
    EXPECT_EQ(Vector3::Cross(Vector3::up, Vector3::forward), Vector3::right);
    EXPECT_EQ(Vector3::Cross(Vector3::forward, Vector3::right), Vector3::up);
}

TEST(VectorTest, DefaultsAreZeroAndConstantsPointTheRightWay) {
    EXPECT_EQ(Vector3{}, Vector3::zero);
    EXPECT_EQ(Vector4{}, Vector4::zero);
    EXPECT_EQ(-Vector3::forward, Vector3::back);
    EXPECT_EQ(-Vector3::right, Vector3::left);
    EXPECT_EQ(-Vector3::up, Vector3::down);
}

TEST(VectorTest, EqualityToleratesFloatNoise) {
    EXPECT_EQ((Vector3{0.1f, 0.2f, 0.3f} * 3.0f) / 3.0f, (Vector3{0.1f, 0.2f, 0.3f}));
    // The tolerance is narrow: a difference of 1e-4 already counts as unequal.
    EXPECT_NE((Vector3{0.0f, 0.0f, 0.0f}), (Vector3{0.0f, 0.0f, 1e-4f}));
}

TEST(VectorTest, NormalizingATinyVectorGivesZero) {
    // A length this close to zero gives no usable direction, so the result is zero rather than a
    // unit vector.
    EXPECT_EQ((Vector3{1e-6f, 0.0f, 0.0f}).Normalized(), Vector3::zero);
    EXPECT_EQ((Vector2{1e-6f, 0.0f}).Normalized(), Vector2::zero);
    EXPECT_FLOAT_EQ((Vector3{3.0f, 4.0f, 0.0f}).Normalized().Magnitude(), 1.0f);
}

TEST(VectorTest, AnglesAreInDegreesAndZeroForZeroVectors) {
    EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::right, Vector3::forward), 90.0f);
    EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::right, Vector3::left), 180.0f);
    EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::zero, Vector3::left), 0.0f);
    // The sign follows the axis: forward to right is a positive turn about up, and swapping the
    // two vectors flips it.
    EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::forward, Vector3::right, Vector3::up), 90.0f);
    EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::right, Vector3::forward, Vector3::up), -90.0f);
    EXPECT_FLOAT_EQ(Vector2::SignedAngle(Vector2::right, Vector2::up), 90.0f);
}

TEST(VectorTest, SlerpTurnsTheDirectionAndInterpolatesTheLength) {
    // The lengths 1 and 3 blend to 2, while the direction covers half of the 90 degrees.
    const Vector3 half = Vector3::Slerp(Vector3::right, Vector3::forward * 3.0f, 0.5f);
    EXPECT_NEAR(half.Magnitude(), 2.0f, 1e-5f);
    EXPECT_NEAR(Vector3::Angle(half, Vector3::right), 45.0f, 1e-3f);
    // Opposite vectors would cancel to zero in a straight blend. Many perpendicular directions
    // would do, so only length and angle are checked.
    const Vector3 across = Vector3::Slerp(Vector3::right, Vector3::left, 0.5f);
    EXPECT_NEAR(across.Magnitude(), 1.0f, 1e-5f);
    EXPECT_NEAR(Vector3::Angle(across, Vector3::right), 90.0f, 1e-3f);
}

TEST(VectorTest, MoveTowardsStopsAtTheTarget) {
    EXPECT_EQ(Vector3::MoveTowards(Vector3::zero, Vector3{10, 0, 0}, 3.0f), (Vector3{3, 0, 0}));
    EXPECT_EQ(Vector3::MoveTowards(Vector3::zero, Vector3{1, 0, 0}, 3.0f), (Vector3{1, 0, 0}));
}

TEST(VectorTest, ProjectionsSplitAVectorIntoParts) {
    const Vector3 v{2.0f, 3.0f, 4.0f};
    // The axis needn't have unit length: the dot product 15 over the squared length 25, times 5,
    // gives 3.
    EXPECT_EQ(Vector3::Project(v, Vector3::up * 5.0f), (Vector3{0, 3, 0}));
    EXPECT_EQ(Vector3::ProjectOnPlane(v, Vector3::up), (Vector3{2, 0, 4}));
    EXPECT_EQ(Vector3::Reflect(Vector3{1, -1, 0}, Vector3::up), (Vector3{1, 1, 0}));
    EXPECT_EQ(Vector3::Project(v, Vector3::zero), Vector3::zero);
}

TEST(RectTest, ContainsIncludesTheMinimumEdgesOnly) {
    const Rect rect{0.0f, 0.0f, 10.0f, 5.0f};
    EXPECT_TRUE(rect.Contains({0.0f, 0.0f}));
    EXPECT_TRUE(rect.Contains({9.99f, 4.99f}));
    EXPECT_FALSE(rect.Contains({10.0f, 2.0f}));
    EXPECT_FALSE(rect.Contains({2.0f, -0.01f}));
    EXPECT_TRUE(rect.Overlaps(Rect{9.0f, 4.0f, 5.0f, 5.0f}));
    // Rectangles that merely share the edge x = 10 don't overlap, in line with Contains leaving
    // out the maximum edges.
    EXPECT_FALSE(rect.Overlaps(Rect{10.0f, 0.0f, 5.0f, 5.0f}));
    // Corners become a position and a size: 4 - 1 = 3 wide and 8 - 2 = 6 high.
    EXPECT_EQ(Rect::MinMaxRect(1, 2, 4, 8), (Rect{1, 2, 3, 6}));
    EXPECT_EQ(rect.Center(), (Vector2{5.0f, 2.5f}));
}

} // namespace
} // namespace eng
