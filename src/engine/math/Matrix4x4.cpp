/*
 * Builds affine transforms from translation, rotation and scale, takes them apart again and
 * inverts general 4x4 matrices. TRS writes each rotated axis, times its scale, into one of the
 * first three columns, and LossyScale and Rotation read those same columns back. Determinant and
 * Inverse share one scheme of 2x2 minors, in float for the first and in double for the second. No
 * method changes the matrix it is called on.
 */
#include "engine/math/Matrix4x4.h"

#include <cmath>

namespace eng {

Matrix4x4 Matrix4x4::TRS(Vector3 translation, Quaternion rotation, Vector3 scale) {
    // The products below describe a pure rotation only for a unit quaternion; a zero quaternion
    // becomes identity here.
    const Quaternion q = Quaternion::Normalize(rotation);
    const float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    const float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    const float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    Matrix4x4 result;
    // A quarter turn about z has zz = wz = 0.5 and xx = yy = 0, so column 0 comes out as (0,
    // scale.x, 0).
    result(0, 0) = (1.0f - 2.0f * (yy + zz)) * scale.x;
    result(1, 0) = 2.0f * (xy + wz) * scale.x;
    result(2, 0) = 2.0f * (xz - wy) * scale.x;
    result(0, 1) = 2.0f * (xy - wz) * scale.y;
    result(1, 1) = (1.0f - 2.0f * (xx + zz)) * scale.y;
    result(2, 1) = 2.0f * (yz + wx) * scale.y;
    result(0, 2) = 2.0f * (xz + wy) * scale.z;
    result(1, 2) = 2.0f * (yz - wx) * scale.z;
    result(2, 2) = (1.0f - 2.0f * (xx + yy)) * scale.z;
    result(0, 3) = translation.x;
    result(1, 3) = translation.y;
    result(2, 3) = translation.z;
    result(3, 3) = 1.0f;
    return result;
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 point) const {
    const Vector4 p = *this * Vector4::FromPoint(point);
    if (p.w == 0.0f) {
        return p.XYZ();
    }
    return p.XYZ() / p.w;
}

// Lengths carry no sign, so a scale of -2 reads back as 2.
Vector3 Matrix4x4::LossyScale() const {
    return {GetColumn(0).XYZ().Magnitude(), GetColumn(1).XYZ().Magnitude(), GetColumn(2).XYZ().Magnitude()};
}

// LookRotation normalizes its axes, which drops the scale. Column 0 is not read, so a mirrored x
// axis does not show in the result.
Quaternion Matrix4x4::Rotation() const {
    const Vector3 forward = GetColumn(2).XYZ();
    const Vector3 up = GetColumn(1).XYZ();
    return Quaternion::LookRotation(forward, up);
}

float Matrix4x4::Determinant() const {
    const Matrix4x4& a = *this;
    // s0 to s5 are minors of rows 0 and 1 for the column pairs 01, 02, 03, 12, 13, 23; c0 to c5
    // are the same pairs in rows 2 and 3. Each s is multiplied by the c of the two columns it
    // leaves out, so s0 goes with c5. For a diagonal of 2, 3, 4, 1 only s0 * c5 = 6 * 4 = 24
    // remains.
    const float s0 = a(0, 0) * a(1, 1) - a(1, 0) * a(0, 1);
    const float s1 = a(0, 0) * a(1, 2) - a(1, 0) * a(0, 2);
    const float s2 = a(0, 0) * a(1, 3) - a(1, 0) * a(0, 3);
    const float s3 = a(0, 1) * a(1, 2) - a(1, 1) * a(0, 2);
    const float s4 = a(0, 1) * a(1, 3) - a(1, 1) * a(0, 3);
    const float s5 = a(0, 2) * a(1, 3) - a(1, 2) * a(0, 3);
    const float c5 = a(2, 2) * a(3, 3) - a(3, 2) * a(2, 3);
    const float c4 = a(2, 1) * a(3, 3) - a(3, 1) * a(2, 3);
    const float c3 = a(2, 1) * a(3, 2) - a(3, 1) * a(2, 2);
    const float c2 = a(2, 0) * a(3, 3) - a(3, 0) * a(2, 3);
    const float c1 = a(2, 0) * a(3, 2) - a(3, 0) * a(2, 2);
    const float c0 = a(2, 0) * a(3, 1) - a(3, 0) * a(2, 1);
    return s0 * c5 - s1 * c4 + s2 * c3 + s3 * c2 - s4 * c1 + s5 * c0;
}

Matrix4x4 Matrix4x4::Inverse() const {
    // Cofactor expansion by 2x2 sub-determinants of the top and bottom row pairs.
    const Matrix4x4& a = *this;
    // Widening one factor first makes each product of two floats exact in double, so rounding
    // starts only at the subtraction.
    const double s0 = double(a(0, 0)) * a(1, 1) - double(a(1, 0)) * a(0, 1);
    const double s1 = double(a(0, 0)) * a(1, 2) - double(a(1, 0)) * a(0, 2);
    const double s2 = double(a(0, 0)) * a(1, 3) - double(a(1, 0)) * a(0, 3);
    const double s3 = double(a(0, 1)) * a(1, 2) - double(a(1, 1)) * a(0, 2);
    const double s4 = double(a(0, 1)) * a(1, 3) - double(a(1, 1)) * a(0, 3);
    const double s5 = double(a(0, 2)) * a(1, 3) - double(a(1, 2)) * a(0, 3);
    const double c5 = double(a(2, 2)) * a(3, 3) - double(a(3, 2)) * a(2, 3);
    const double c4 = double(a(2, 1)) * a(3, 3) - double(a(3, 1)) * a(2, 3);
    const double c3 = double(a(2, 1)) * a(3, 2) - double(a(3, 1)) * a(2, 2);
    const double c2 = double(a(2, 0)) * a(3, 3) - double(a(3, 0)) * a(2, 3);
    const double c1 = double(a(2, 0)) * a(3, 2) - double(a(3, 0)) * a(2, 2);
    const double c0 = double(a(2, 0)) * a(3, 1) - double(a(3, 0)) * a(2, 1);
    const double det = s0 * c5 - s1 * c4 + s2 * c3 + s3 * c2 - s4 * c1 + s5 * c0;
    // The test is for exactly 0, so a nearly singular matrix still gets an inverse, with very
    // large elements. The finite check stops infinite or NaN input.
    if (det == 0.0 || !std::isfinite(det)) {
        return zero;
    }
    const double k = 1.0 / det;
    double r[4][4];
    // These are the transposed cofactors over the determinant: result columns 0 and 1 use the
    // bottom-row minors c, columns 2 and 3 the top-row minors s.
    r[0][0] = (a(1, 1) * c5 - a(1, 2) * c4 + a(1, 3) * c3) * k;
    r[0][1] = (-a(0, 1) * c5 + a(0, 2) * c4 - a(0, 3) * c3) * k;
    r[0][2] = (a(3, 1) * s5 - a(3, 2) * s4 + a(3, 3) * s3) * k;
    r[0][3] = (-a(2, 1) * s5 + a(2, 2) * s4 - a(2, 3) * s3) * k;
    r[1][0] = (-a(1, 0) * c5 + a(1, 2) * c2 - a(1, 3) * c1) * k;
    r[1][1] = (a(0, 0) * c5 - a(0, 2) * c2 + a(0, 3) * c1) * k;
    r[1][2] = (-a(3, 0) * s5 + a(3, 2) * s2 - a(3, 3) * s1) * k;
    r[1][3] = (a(2, 0) * s5 - a(2, 2) * s2 + a(2, 3) * s1) * k;
    r[2][0] = (a(1, 0) * c4 - a(1, 1) * c2 + a(1, 3) * c0) * k;
    r[2][1] = (-a(0, 0) * c4 + a(0, 1) * c2 - a(0, 3) * c0) * k;
    r[2][2] = (a(3, 0) * s4 - a(3, 1) * s2 + a(3, 3) * s0) * k;
    r[2][3] = (-a(2, 0) * s4 + a(2, 1) * s2 - a(2, 3) * s0) * k;
    r[3][0] = (-a(1, 0) * c3 + a(1, 1) * c1 - a(1, 2) * c0) * k;
    r[3][1] = (a(0, 0) * c3 - a(0, 1) * c1 + a(0, 2) * c0) * k;
    r[3][2] = (-a(3, 0) * s3 + a(3, 1) * s1 - a(3, 2) * s0) * k;
    r[3][3] = (a(2, 0) * s3 - a(2, 1) * s1 + a(2, 2) * s0) * k;
    Matrix4x4 result;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            result(row, column) = static_cast<float>(r[row][column]);
        }
    }
    return result;
}

// The comparison has no tolerance, so a matrix times its inverse can fail this through rounding
// alone.
bool Matrix4x4::IsIdentity() const {
    return *this == identity;
}

} // namespace eng
