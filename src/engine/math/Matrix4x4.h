#pragma once
// 4x4 matrix, column-major (m[col*4+row]) so it can go to a GPU as it is.
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

struct Matrix4x4 {
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    static Matrix4x4 identity() { return {}; }
    static Matrix4x4 trs(const Vector3& t, const Quaternion& r, const Vector3& s);
    static Matrix4x4 perspective(float fovYDeg, float aspect, float nearZ, float farZ);
    static Matrix4x4 orthographic(float left, float right, float bottom, float top, float nearZ, float farZ);

    float& at(int row, int col) { return m[col * 4 + row]; }
    float at(int row, int col) const { return m[col * 4 + row]; }
    Matrix4x4 operator*(const Matrix4x4& o) const;
    Vector3 multiplyPoint(const Vector3& p) const; // with perspective divide
    Vector3 multiplyPoint3x4(const Vector3& p) const;
    Vector3 multiplyVector(const Vector3& v) const;
    Matrix4x4 inverse() const;
};

} // namespace engine
