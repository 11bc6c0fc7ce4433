// The point and vector type of the whole program.
#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

enum Axis { AxisX, AxisY, AxisZ };

struct Point3d {
    double x = 0, y = 0, z = 0;

    constexpr double& operator[](Axis axis) { return axis == AxisY ? y : axis == AxisZ ? z : x; }
    constexpr double operator[](Axis axis) const { return axis == AxisY ? y : axis == AxisZ ? z : x; }
    bool operator==(const Point3d&) const = default;
};

constexpr Point3d operator+(Point3d a, Point3d b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
constexpr Point3d operator-(Point3d a, Point3d b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
constexpr Point3d operator-(Point3d p) { return {-p.x, -p.y, -p.z}; }
constexpr Point3d operator*(double s, Point3d p) { return {s * p.x, s * p.y, s * p.z}; }
constexpr Point3d operator*(Point3d p, double s) { return s * p; }
constexpr Point3d operator/(Point3d p, double s) { return {p.x / s, p.y / s, p.z / s}; }
constexpr Point3d& operator+=(Point3d& a, Point3d b) { return a = a + b; }
constexpr Point3d& operator-=(Point3d& a, Point3d b) { return a = a - b; }

/// `p` with each coordinate multiplied by the same coordinate of `factors`.
constexpr Point3d Scaled(Point3d p, Point3d factors) {
    return {p.x * factors.x, p.y * factors.y, p.z * factors.z};
}

constexpr double Dot(Point3d a, Point3d b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

constexpr Point3d Cross(Point3d a, Point3d b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

inline double Norm(Point3d p) { return std::sqrt(Dot(p, p)); }

inline bool IsFinite(Point3d p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); }

/// `p` cut down to what single precision, and so OpenGL, can hold. A coordinate that is no number becomes 0.
inline Point3d WithinFloatRange(Point3d p) {
    constexpr double Largest = std::numeric_limits<float>::max();
    if (std::abs(p.x) + std::abs(p.y) + std::abs(p.z) <= Largest) return p;
    const auto cut = [&](double c) { return std::isnan(c) ? 0 : std::clamp(c, -Largest, +Largest); };
    return {cut(p.x), cut(p.y), cut(p.z)};
}
