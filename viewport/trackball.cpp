#include "viewport/trackball.h"

#include <numbers>

#include "core/math/plexara_math.h"

namespace {

// Beyond this chord the pointer nears the far side of the sphere, where the axis swings about wildly.
constexpr double LongestChord = 1.6;
constexpr double TurntableDegreesPerPixel = 0.25;

/// The point of the unit sphere under the pointer. Outside the ellipse that fills the area, the equator.
Point3d _tbPointToVector(int x, int y, int w, int h) {
    const float px = float(2 * x - w) / w, py = float(h - 2 * y) / h;
    const float radius = std::min(std::hypot(px, py), 1.0f);
    const Point3d p{px, py, std::cos(radius * std::numbers::pi_v<float> / 2)};
    return p / Norm(p);
}

Quaternion AxisToQuat(Point3d axis, double radians) {
    const double length = Norm(axis);
    if (length == 0) return {};
    const Point3d v = std::sin(radians / 2) / length * axis;
    return {v.x, v.y, v.z, std::cos(radians / 2)};
}

}  // namespace

Point3d QuatToEuler(const Quaternion& q) {
    // Nearer to 1 than this, the terms that tell a turn about x from one about z are lost in rounding.
    constexpr double GimbalLock = 1 - 1e-12;

    const auto [x, y, z, w] = q;
    const auto degrees = [](double sine, double cosine) {
        return PlexaraMath::RtoD(std::atan2(sine, cosine));
    };
    const double s = 2 * (w * y - x * z);
    if (std::abs(s) >= GimbalLock)
        return {degrees(2 * (w * x - y * z), 1 - 2 * (x * x + z * z)), degrees(s, 0), 0};
    return {degrees(2 * (w * x + y * z), 1 - 2 * (x * x + y * y)), degrees(s, std::sqrt(1 - s * s)),
            degrees(2 * (w * z + x * y), 1 - 2 * (y * y + z * z))};
}

void Trackball::TrackballA(int x, int y, int w, int h, bool start, Point3d& angles, float speed) {
    if (w <= 0 || h <= 0) return;
    const Point3d pointer = _tbPointToVector(x, y, w, h);
    if (start) {
        SphereStart = pointer;
        return;
    }
    const double chord = Norm(pointer - SphereStart);
    if (chord < LongestChord) angles = QuatToEuler(AxisToQuat(Cross(SphereStart, pointer), speed * chord));
}

void Trackball::TrackballB(int x, int y, bool start, Point3d angles, Matrix4& matrix, float speed) {
    if (!start) {
        Tilt(TurntableDegreesPerPixel * speed * (y - LastY), angles, matrix);
        Turn(TurntableDegreesPerPixel * speed * (x - LastX), angles, matrix);
    }
    LastX = x;
    LastY = y;
}

void Trackball::Tilt(double degrees, Point3d angles, Matrix4& matrix) {
    matrix = VertexOps::Euler2Matrix(angles) * VertexOps::MakeXMatrix(PlexaraMath::DtoR(degrees)) * matrix;
}

void Trackball::Turn(double degrees, Point3d angles, Matrix4& matrix) {
    matrix = VertexOps::Euler2Matrix(angles) * matrix * VertexOps::MakeZMatrix(PlexaraMath::DtoR(degrees));
}
