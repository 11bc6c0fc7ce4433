// Raising and lowering the degree of an object.
#pragma once

#include <span>
#include <vector>

#include "core/model/object_nurbs.h"
#include "core/nurbs/refusal.h"

/// A direction that changes ends up clamped, with its knots in single precision. All weights become 1.
/// An operation that is refused changes nothing.
class NURBS_Degree {
public:
    static constexpr int MaxElevatedOrder = 64;

    /// Keeps the shape.
    static EditResult Elevate(Object_NURBS* object, int du, int dv);
    /// Keeps the shape as well as the lower degree can, and gives up if it would be far off.
    static EditResult Reduce(Object_NURBS* object, int du, int dv);

    /// A Bezier segment of one degree less, and a bound on its distance from the given one.
    static std::vector<Point3d> BezDegReduce(std::span<const Point3d> segment, float& maxError);
};
