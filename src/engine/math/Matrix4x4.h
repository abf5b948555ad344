#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace eng {

// A 4x4 float matrix acting on column vectors (p' = M * p), stored column by column: m[column * 4 + row].
// The default is the zero matrix; use identity or TRS for transforms.
struct Matrix4x4 {
    float m[16] = {};

    static const Matrix4x4 zero;
    static const Matrix4x4 identity;

    constexpr float& operator()(int row, int column) { return m[column * 4 + row]; }
    constexpr float operator()(int row, int column) const { return m[column * 4 + row]; }

    constexpr Vector4 GetColumn(int column) const;
    constexpr Vector4 GetRow(int row) const;
    constexpr void SetColumn(int column, Vector4 v);
    constexpr void SetRow(int row, Vector4 v);

    // Translation, then rotation, then scale, applied to a point in that order from right to left:
    // TRS(t, r, s) * p == t + r * (s * p).
    static Matrix4x4 TRS(Vector3 translation, Quaternion rotation, Vector3 scale);
    static Matrix4x4 Translate(Vector3 translation) { return TRS(translation, Quaternion::identity, Vector3::one); }
    static Matrix4x4 Rotate(Quaternion rotation) { return TRS(Vector3::zero, rotation, Vector3::one); }
    static Matrix4x4 Scale(Vector3 scale) { return TRS(Vector3::zero, Quaternion::identity, scale); }

    // A point through the full matrix, divided by the resulting w (a w of 0 skips the division).
    Vector3 MultiplyPoint(Vector3 point) const;
    // A point through the affine part only (no projective divide): faster for transforms.
    constexpr Vector3 MultiplyPoint3x4(Vector3 point) const;
    // A direction through the upper 3x3 part (no translation).
    constexpr Vector3 MultiplyVector(Vector3 vector) const;

    constexpr Vector3 GetPosition() const { return {m[12], m[13], m[14]}; }
    // The rotation of an affine matrix without shear, with the scale taken out.
    Quaternion Rotation() const;
    // The length of each of the first three columns.
    Vector3 LossyScale() const;

    constexpr Matrix4x4 Transpose() const;
    float Determinant() const;
    // The inverse; the zero matrix when the matrix is singular.
    Matrix4x4 Inverse() const;
    bool IsIdentity() const;
};

constexpr Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
    Matrix4x4 result;
    for (int column = 0; column < 4; ++column) {
        for (int row = 0; row < 4; ++row) {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k) {
                sum += a(row, k) * b(k, column);
            }
            result(row, column) = sum;
        }
    }
    return result;
}

constexpr Vector4 operator*(const Matrix4x4& a, Vector4 v) {
    return {a(0, 0) * v.x + a(0, 1) * v.y + a(0, 2) * v.z + a(0, 3) * v.w,
            a(1, 0) * v.x + a(1, 1) * v.y + a(1, 2) * v.z + a(1, 3) * v.w,
            a(2, 0) * v.x + a(2, 1) * v.y + a(2, 2) * v.z + a(2, 3) * v.w,
            a(3, 0) * v.x + a(3, 1) * v.y + a(3, 2) * v.z + a(3, 3) * v.w};
}

// Exact element-wise comparison.
constexpr bool operator==(const Matrix4x4& a, const Matrix4x4& b) {
    for (int i = 0; i < 16; ++i) {
        if (a.m[i] != b.m[i]) {
            return false;
        }
    }
    return true;
}
constexpr bool operator!=(const Matrix4x4& a, const Matrix4x4& b) {
    return !(a == b);
}

inline constexpr Matrix4x4 Matrix4x4::zero{};
inline constexpr Matrix4x4 Matrix4x4::identity{{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}};

constexpr Vector4 Matrix4x4::GetColumn(int column) const {
    return {m[column * 4], m[column * 4 + 1], m[column * 4 + 2], m[column * 4 + 3]};
}

constexpr Vector4 Matrix4x4::GetRow(int row) const {
    return {m[row], m[4 + row], m[8 + row], m[12 + row]};
}

constexpr void Matrix4x4::SetColumn(int column, Vector4 v) {
    for (int row = 0; row < 4; ++row) {
        (*this)(row, column) = v[row];
    }
}

constexpr void Matrix4x4::SetRow(int row, Vector4 v) {
    for (int column = 0; column < 4; ++column) {
        (*this)(row, column) = v[column];
    }
}

constexpr Vector3 Matrix4x4::MultiplyPoint3x4(Vector3 p) const {
    return {m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12], m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
            m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
}

constexpr Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
    return {m[0] * v.x + m[4] * v.y + m[8] * v.z, m[1] * v.x + m[5] * v.y + m[9] * v.z,
            m[2] * v.x + m[6] * v.y + m[10] * v.z};
}

constexpr Matrix4x4 Matrix4x4::Transpose() const {
    Matrix4x4 result;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            result(column, row) = (*this)(row, column);
        }
    }
    return result;
}

} // namespace eng
