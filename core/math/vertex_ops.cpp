/*
 * Builds rotation matrices, multiplies and inverts matrices, and converts between Euler angles and
 * matrices. The three axis builders share PlaneRotation, Euler2Matrix multiplies their results,
 * and RotateVertex applies that product to a point. Matrix2Euler reads the angles back out of the
 * same product, so a change to the order or the signs in one must be matched in the other.
 */
#include "core/math/vertex_ops.h"

#include <algorithm>

#include "core/math/plexara_math.h"

namespace {

/// The rotation that turns axis `from` towards axis `to`.
Matrix4 PlaneRotation(Axis from, Axis to, double radians) {
    Matrix4 m = VertexOps::IdentMatrix();
    m.At(from, from) = m.At(to, to) = std::cos(radians);
    m.At(to, from) = std::sin(radians);
    m.At(from, to) = -std::sin(radians);
    return m;
}

}  // namespace

Matrix4 VertexOps::MakeXMatrix(float radians) { return PlaneRotation(AxisY, AxisZ, radians); }
// The axes go round in the cycle x, y, z, x, so Z comes before X here; swapping them would reverse
// the turn.
Matrix4 VertexOps::MakeYMatrix(float radians) { return PlaneRotation(AxisZ, AxisX, radians); }
Matrix4 VertexOps::MakeZMatrix(float radians) { return PlaneRotation(AxisX, AxisY, radians); }

Matrix4 VertexOps::MultMatrix(const Matrix4& a, const Matrix4& b) {
    Matrix4 product{};
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column)
            for (int k = 0; k < 4; ++k) product.At(row, column) += a.At(row, k) * b.At(k, column);
    return product;
}

// `m` is a copy because it is reduced to the identity, while the same row steps turn the identity
// into the inverse.
Matrix4 VertexOps::InvertMatrix(Matrix4 m) {
    Matrix4 inverse = IdentMatrix();
    for (int i = 0; i < 4; ++i) {
        int best = i;
        for (int row = i + 1; row < 4; ++row)
            if (std::abs(m.At(row, i)) > std::abs(m.At(best, i))) best = row;

        // Kept apart, since the division below turns this very element into 1. A pivot of 0 leaves
        // infinities or NaNs, which IsFinite detects.
        const double pivot = m.At(best, i);
        for (Matrix4* side : {&m, &inverse}) {
            for (int column = 0; column < 4; ++column) {
                PlexaraMath::Swap(side->At(i, column), side->At(best, column));
                side->At(i, column) /= pivot;
            }
        }
        for (int row = 0; row < 4; ++row) {
            if (row == i) continue;
            const double factor = m.At(row, i);
            for (Matrix4* side : {&m, &inverse})
                for (int column = 0; column < 4; ++column)
                    side->At(row, column) -= factor * side->At(i, column);
        }
    }
    return inverse;
}

Matrix4 VertexOps::Euler2Matrix(Point3d degrees) {
    return MakeZMatrix(PlexaraMath::DtoR(degrees.z)) * MakeYMatrix(PlexaraMath::DtoR(degrees.y)) *
           MakeXMatrix(PlexaraMath::DtoR(degrees.x));
}

Point3d VertexOps::Matrix2Euler(const Matrix4& m) {
    // Below this cosine of the y angle, turns about x and about z can't be told apart.
    constexpr double GimbalLock = 0.005;

    // Rounding can leave a product of rotations just outside the domain of asin.
    const double s = std::asin(std::clamp(m[2], -1.0, 1.0));
    // For y = 30°, m[2] is -0.5, so s is -30° and c is 0.866. The angles come out negated, and
    // `angle` turns the sign back.
    const double c = std::cos(s);
    const auto angle = [](double radians) { return 0 - PlexaraMath::RtoD(radians); };  // never "-0.000"
    // With x taken as 0, m[4] and m[5] are -sin z and cos z. The limit is reached about 0.29° from
    // ±90°.
    if (std::abs(c) <= GimbalLock) return {0, angle(s), angle(std::atan2(m[4], m[5]))};
    return {angle(std::atan2(-m[6] / c, m[10] / c)), angle(s), angle(std::atan2(-m[1] / c, m[0] / c))};
}

void VertexOps::RotateVertex(float xDegrees, float yDegrees, float zDegrees, Point3d& p) {
    p = Euler2Matrix({xDegrees, yDegrees, zDegrees}) * p;
}

bool IsFinite(const Matrix4& m) {
    return std::ranges::all_of(m, [](double element) { return std::isfinite(element); });
}
