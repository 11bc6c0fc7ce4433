// The ray tracer's points, directions and colours.
#pragma once

#include "core/math/point3d.h"
#include "core/math/rgb.h"

/// A colour holds red, green and blue, nominally 0 to 1, in x, y and z.
using Vector3 = Point3d;

/// The byte that stands for a channel of 1.
constexpr double FullChannel = 255;

constexpr Vector3 ToColor(Rgb bytes) {
    return {bytes[0] / FullChannel, bytes[1] / FullChannel, bytes[2] / FullChannel};
}

/// `v` at length 1. A zero vector stays zero.
inline Vector3 Normalized(const Vector3& v) {
    const double length = Norm(v);
    return length == 0 ? v : v / length;
}

/// The direction in which `dir` leaves a mirror with the unit normal `normal`.
constexpr Vector3 Mirrored(const Vector3& dir, const Vector3& normal) {
    return dir - 2 * Dot(normal, dir) * normal;
}
