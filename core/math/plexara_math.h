// Angles, distances, normals, binomials, and linear algebra of any size.
#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "core/math/point3d.h"

/// A matrix of any size, in row order.
struct DenseMatrix {
    int Rows, Columns;
    std::vector<double> Values;

    DenseMatrix(int rows, int columns) : Rows(rows), Columns(columns), Values(std::size_t(rows) * columns) {}
    double& At(int row, int column) { return Values[std::size_t(row) * Columns + column]; }
    double At(int row, int column) const { return Values[std::size_t(row) * Columns + column]; }
};

class PlexaraMath {
public:
    /// Degrees, 0 to 360, swept counter-clockwise from (x0, y0) to (x1, y1); 0 if either has no length.
    static double AngleSwept(float x0, float y0, float x1, float y1);

    /// Gauss-Jordan elimination without row exchanges. A zero pivot gives a result that is not finite.
    static void InvertMatrix(DenseMatrix& m);
    /// out = a · b, where `out` may be `a` or `b`. Does nothing if the sizes don't match.
    static void MultMatrix(const DenseMatrix& a, const DenseMatrix& b, DenseMatrix& out);

    static double Dist3d(Point3d a, Point3d b) { return Norm(a - b); }
    /// The distance of two control points whose fourth coordinate, the weight, is 1.
    static double Dist4d(Point3d a, Point3d b) { return Dist3d(a, b); }

    /// Scales `p` to length 1, or returns false and leaves it if it is too short to have a direction.
    static bool Normalize(Point3d& p) {
        constexpr double Shortest = 1e-6;
        const double length = Norm(p);
        if (length < Shortest) return false;
        p = (1 / length) * p;
        return true;
    }

    /// The normal of a triangle, as long as twice its area.
    static constexpr Point3d Normal(Point3d a, Point3d b, Point3d c) { return Cross(b - a, c - a); }

    /// n over k.
    static double Comb(int n, int k);
    /// Fits an int up to 12!.
    static int Factorial(int n);

    static constexpr void Swap(double& a, double& b) { std::swap(a, b); }
    static constexpr double Sq(double x) { return x * x; }
    static constexpr int Min(int a, int b) { return std::min(a, b); }
    static constexpr int Max(int a, int b) { return std::max(a, b); }
    static constexpr double RtoD(double radians) { return radians * 57.2957795131; }
    static constexpr double DtoR(double degrees) { return degrees * 0.01745329252; }
};
