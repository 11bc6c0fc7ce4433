// 4 x 4 transformation matrices. Points are column vectors on the right, and rotations are right-handed.
#pragma once

#include <array>

#include "core/math/point3d.h"

/// In OpenGL's column order: row r, column c is element c * 4 + r.
struct Matrix4 : std::array<double, 16> {
    constexpr double& At(int row, int column) { return (*this)[column * 4 + row]; }
    constexpr double At(int row, int column) const { return (*this)[column * 4 + row]; }
};

class VertexOps {
public:
    static constexpr Matrix4 IdentMatrix() { return {{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}}; }
    static Matrix4 MakeXMatrix(float radians);
    static Matrix4 MakeYMatrix(float radians);
    static Matrix4 MakeZMatrix(float radians);

    static Matrix4 MultMatrix(const Matrix4& a, const Matrix4& b);

    /// m · (p, 1), divided by its fourth coordinate unless that is 0.
    static Point3d MultPtMatrix(Point3d p, const Matrix4& m) {
        const auto row = [&](int r) { return m[r] * p.x + m[4 + r] * p.y + m[8 + r] * p.z + m[12 + r]; };
        const Point3d product{row(0), row(1), row(2)};
        const double w = row(3);
        return w == 0 || w == 1 ? product : product / w;
    }

    /// Gauss-Jordan elimination with partial pivoting. The inverse of a singular matrix is not finite.
    static Matrix4 InvertMatrix(Matrix4 m);

    /// Rz · Ry · Rx of Euler angles in degrees: about x first, then y, then z.
    static Matrix4 Euler2Matrix(Point3d degrees);
    /// The angles that Euler2Matrix turns into `m`. Where y is all but ±90°, x is taken as 0.
    static Point3d Matrix2Euler(const Matrix4& m);
    static void RotateVertex(float xDegrees, float yDegrees, float zDegrees, Point3d& p);
};

inline Matrix4 operator*(const Matrix4& a, const Matrix4& b) { return VertexOps::MultMatrix(a, b); }
inline Point3d operator*(const Matrix4& m, Point3d p) { return VertexOps::MultPtMatrix(p, m); }

bool IsFinite(const Matrix4& m);
