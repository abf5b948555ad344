/*
 * Checks 4x4 matrices against the matching quaternion and vector arithmetic. The fixture builds
 * one matrix from a translation, a rotation and a scale, and its tests apply, invert and decompose
 * it; separate tests cover a singular matrix and the order of products.
 */
#include "engine/math/Matrix4x4.h"

#include <gtest/gtest.h>

namespace eng {
namespace {

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class TrsTest : public ::testing::Test {
protected:
    const Vector3 translation{1.0f, -2.0f, 3.0f};
    const Quaternion rotation = Quaternion::Euler(20.0f, 135.0f, -10.0f);
    const Vector3 scale{2.0f, 0.5f, 3.0f};
    // The three parts must stay declared above this member, because members are initialised in
    // declaration order. Their unequal scales make a swap of scaling and rotation visible.
    const Matrix4x4 m = Matrix4x4::TRS(translation, rotation, scale);
    const Vector3 point{0.3f, 4.0f, -1.5f};
};

TEST_F(TrsTest, ScalesThenRotatesThenTranslatesAPoint) {
    ExpectNear(m.MultiplyPoint(point), translation + rotation * Vector3::Scale(scale, point));
    ExpectNear(m.MultiplyPoint3x4(point), translation + rotation * Vector3::Scale(scale, point));
}

TEST_F(TrsTest, MultiplyVectorIgnoresTheTranslation) {
    ExpectNear(m.MultiplyVector(point), rotation * Vector3::Scale(scale, point));
}

TEST_F(TrsTest, InverseMapsPointsBack) {
    const Matrix4x4 inverse = m.Inverse();
    ExpectNear(inverse.MultiplyPoint(m.MultiplyPoint(point)), point);
    const Matrix4x4 product = inverse * m;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            EXPECT_NEAR(product(row, column), row == column ? 1.0f : 0.0f, 1e-5f);
        }
    }
}

TEST_F(TrsTest, DecomposesIntoItsParts) {
    ExpectNear(m.GetPosition(), translation);
    ExpectNear(m.LossyScale(), scale);
    EXPECT_EQ(m.Rotation(), rotation);
    // A rotation has determinant 1 and translation adds nothing, leaving 2 * 0.5 * 3 = 3.
    EXPECT_NEAR(m.Determinant(), scale.x * scale.y * scale.z, 1e-4f);
}

TEST(Matrix4x4Test, ASingularMatrixInvertsToZero) {
    // A y scale of 0 makes the determinant 0, so no inverse exists.
    const Matrix4x4 flat = Matrix4x4::Scale(Vector3{1.0f, 0.0f, 1.0f});
    EXPECT_EQ(flat.Inverse(), Matrix4x4::zero);
}

TEST(Matrix4x4Test, ProductsComposeRightToLeft) {
    // The right-hand factor acts first: the origin moves to (0, 0, 1), then turns 90 degrees about
    // y to (1, 0, 0). The other order would end at (0, 0, 1).
    const Matrix4x4 moveThenTurn =
        Matrix4x4::Rotate(Quaternion::Euler(0, 90, 0)) * Matrix4x4::Translate(Vector3::forward);
    ExpectNear(moveThenTurn.MultiplyPoint(Vector3::zero), Vector3::right);
    EXPECT_TRUE((Matrix4x4::identity * Matrix4x4::identity).IsIdentity());
    EXPECT_EQ(Matrix4x4::identity.GetRow(2), (Vector4{0, 0, 1, 0}));
}

} // namespace
} // namespace eng
