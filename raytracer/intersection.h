// What the ray tests of objects and lights share: their tolerance, and the equation of a ray and a sphere.
#pragma once

#include <optional>

#include "core/math/plexara_math.h"
#include "raytracer/vector3.h"

/// Distances below this count as zero, so that a ray does not hit the surface it starts on.
constexpr double SurfaceEpsilon = 1e-6;

inline double MaybeZero(double x) { return std::abs(x) < SurfaceEpsilon ? 0 : x; }

struct SphereHit {
    double Distance;
    bool FromInside;
};

/// Where a ray with a unit direction first meets a sphere ahead of its origin. Touching counts.
inline std::optional<SphereHit> MeetSphere(const Vector3& center, double radius, const Vector3& origin,
                                           const Vector3& dir) {
    // The distances are the roots of t² + b t + k.
    const Vector3 offset = origin - center;
    const double b = MaybeZero(2 * Dot(offset, dir));
    const double k = MaybeZero(Dot(offset, offset) - PlexaraMath::Sq(radius));
    const double discriminant = PlexaraMath::Sq(b) - 4 * k;
    if (discriminant < 0) return std::nullopt;

    const double root = std::sqrt(discriminant);
    if (const double entry = MaybeZero((-b - root) / 2); entry > 0) return SphereHit{entry, false};
    if (const double exit = MaybeZero((-b + root) / 2); exit > 0) return SphereHit{exit, true};
    return std::nullopt;
}
