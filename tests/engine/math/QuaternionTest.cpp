/*
 * Checks how quaternions turn vectors, combine, interpolate and convert to and from Euler angles
 * in degrees. Many results are compared by rotating a known direction rather than by looking at
 * components. One table of angles runs through two tests, the first for the order of the turns and
 * the second for reading the angles back.
 */
#include "engine/math/Quaternion.h"

#include <gtest/gtest.h>

#include <cmath>

namespace eng {
namespace {

void ExpectVectorNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(QuaternionTest, DefaultIsTheIdentity) {
    const Quaternion q;
    EXPECT_EQ(q.w, 1.0f);
    ExpectVectorNear(q * Vector3{1, 2, 3}, Vector3{1, 2, 3});
}

TEST(QuaternionTest, PositiveTurnsAreClockwiseLookingAlongTheAxis) {
    ExpectVectorNear(Quaternion::AngleAxis(90.0f, Vector3::up) * Vector3::forward, Vector3::right);
    ExpectVectorNear(Quaternion::AngleAxis(90.0f, Vector3::right) * Vector3::forward, Vector3::down);
    ExpectVectorNear(Quaternion::AngleAxis(90.0f, Vector3::forward) * Vector3::right, Vector3::up);
}

struct EulerCase {
    Vector3 degrees;
    Vector3 reported; // what EulerAngles() gives back, each in [0, 360)
};

class EulerTest : public ::testing::TestWithParam<EulerCase> {};

TEST_P(EulerTest, AppliesZThenXThenY) {
    const Vector3 e = GetParam().degrees;
    // The rightmost factor turns a vector first, so reading from right to left gives z, x, y.
    const Quaternion composed = Quaternion::AngleAxis(e.y, Vector3::up) * Quaternion::AngleAxis(e.x, Vector3::right) *
                                Quaternion::AngleAxis(e.z, Vector3::forward);
    EXPECT_EQ(Quaternion::Euler(e), composed);
}

TEST_P(EulerTest, ReportsAnglesThatRebuildTheSameRotation) {
    const Quaternion q = Quaternion::Euler(GetParam().degrees);
    const Vector3 reported = q.EulerAngles();
    // Looser than the helper's default of 1e-4. The rebuilt rotation is compared separately,
    // because different angles can describe the same one.
    ExpectVectorNear(reported, GetParam().reported, 2e-3f);
    EXPECT_EQ(Quaternion::Euler(reported), q);
    for (int i = 0; i < 3; ++i) {
        EXPECT_GE(reported[i], 0.0f);
        EXPECT_LT(reported[i], 360.0f);
    }
}

// Angles come back wrapped, -90 as 270 and 400 as 40. With x at 90, y and z turn about the same
// line, so {90, 30, 20} is reported with y = 30 - 20 = 10 and z = 0.
INSTANTIATE_TEST_SUITE_P(Table, EulerTest,
                         ::testing::Values(EulerCase{{0, 0, 0}, {0, 0, 0}}, EulerCase{{10, 20, 30}, {10, 20, 30}},
                                           EulerCase{{0, -90, 0}, {0, 270, 0}},
                                           EulerCase{{-30, -45, 10}, {330, 315, 10}},
                                           EulerCase{{0, 400, 0}, {0, 40, 0}}, EulerCase{{45, 180, 0}, {45, 180, 0}},
                                           // At the pole the roll folds into the yaw.
                                           EulerCase{{90, 30, 0}, {90, 30, 0}}, EulerCase{{90, 30, 20}, {90, 10, 0}}));

TEST(QuaternionTest, LookRotationPointsForwardAndKeepsUpUpright) {
    const Vector3 forward = Vector3{1, 1, 1}.Normalized();
    const Quaternion q = Quaternion::LookRotation(Vector3{2, 2, 2});
    ExpectVectorNear(q * Vector3::forward, forward);
    // A level right axis means there is no roll, and the positive y of the up axis rules out being
    // upside down.
    EXPECT_NEAR(Vector3::Dot(q * Vector3::right, Vector3::up), 0.0f, 1e-5f);
    EXPECT_GT((q * Vector3::up).y, 0.0f);
    ExpectVectorNear(Quaternion::LookRotation(Vector3::right).EulerAngles(), Vector3{0, 90, 0}, 1e-3f);
}

TEST(QuaternionTest, LookRotationHandlesDegenerateDirections) {
    EXPECT_EQ(Quaternion::LookRotation(Vector3::zero), Quaternion::identity);
    // Looking straight along up leaves the roll undefined, so only the forward direction is
    // checked.
    ExpectVectorNear(Quaternion::LookRotation(Vector3::up, Vector3::up) * Vector3::forward, Vector3::up);
}

TEST(QuaternionTest, FromToRotationTurnsOneDirectionOntoTheOther) {
    const Vector3 from{1, 2, 3};
    const Vector3 to{-3, 0, 1};
    ExpectVectorNear(Quaternion::FromToRotation(from, to) * from.Normalized(), to.Normalized());
    // Opposite directions have a zero cross product and so no unique axis; a perpendicular one has
    // to be picked.
    ExpectVectorNear(Quaternion::FromToRotation(Vector3::forward, Vector3::back) * Vector3::forward, Vector3::back);
    ExpectVectorNear(Quaternion::FromToRotation(Vector3::right, Vector3::left) * Vector3::right, Vector3::left);
}

TEST(QuaternionTest, InverseUndoesTheRotation) {
    const Quaternion q = Quaternion::Euler(15, 70, -40);
    EXPECT_EQ(Quaternion::Inverse(q) * q, Quaternion::identity);
    ExpectVectorNear(Quaternion::Inverse(q) * (q * Vector3{4, 5, 6}), Vector3{4, 5, 6});
}

TEST(QuaternionTest, AngleBetweenRotationsIgnoresTheSignOfTheQuaternion) {
    const Quaternion a = Quaternion::Euler(0, 30, 0);
    const Quaternion b = Quaternion::Euler(0, 100, 0);
    EXPECT_NEAR(Quaternion::Angle(a, b), 70.0f, 1e-3f);
    // Negating all four components gives the same rotation, so the angle must remain 100 - 30 =
    // 70.
    const Quaternion negated{-b.x, -b.y, -b.z, -b.w};
    EXPECT_NEAR(Quaternion::Angle(a, negated), 70.0f, 1e-3f);
    EXPECT_EQ(Quaternion::Angle(a, a), 0.0f);
}

TEST(QuaternionTest, SlerpMovesEvenlyAlongTheShorterArc) {
    const Quaternion a = Quaternion::Euler(0, 10, 0);
    const Quaternion b = Quaternion::Euler(0, 350, 0);
    // From 10 to 350 the short way is 20 degrees through 0, so halfway is the identity; the long
    // way would pass 180.
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Slerp(a, b, 0.5f), Quaternion::identity), 0.0f, 1e-2f);
    const Quaternion c = Quaternion::Euler(0, 90, 0);
    EXPECT_NEAR(Quaternion::Slerp(Quaternion::identity, c, 0.25f).EulerAngles().y, 22.5f, 1e-3f);
    EXPECT_EQ(Quaternion::Slerp(Quaternion::identity, c, 3.0f), c);
    // Halfway, Lerp agrees with Slerp by symmetry; at other factors between the ends it would only
    // come close.
    EXPECT_NEAR(Quaternion::Lerp(Quaternion::identity, c, 0.5f).EulerAngles().y, 45.0f, 1e-3f);
}

TEST(QuaternionTest, RotateTowardsTurnsByAtMostTheStep) {
    const Quaternion target = Quaternion::Euler(0, 90, 0);
    const Quaternion step = Quaternion::RotateTowards(Quaternion::identity, target, 30.0f);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity, step), 30.0f, 1e-3f);
    // 120 exceeds the 90 degrees to go, so the turn stops at the target.
    EXPECT_EQ(Quaternion::RotateTowards(Quaternion::identity, target, 120.0f), target);
}

TEST(QuaternionTest, ToAngleAxisRecoversAngleAxis) {
    float degrees = 0.0f;
    Vector3 axis;
    // An axis of length 2 is accepted and comes back with unit length.
    Quaternion::AngleAxis(60.0f, Vector3{0, 0, 2}).ToAngleAxis(degrees, axis);
    EXPECT_NEAR(degrees, 60.0f, 1e-3f);
    ExpectVectorNear(axis, Vector3::forward);
}

} // namespace
} // namespace eng
