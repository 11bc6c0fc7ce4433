// New surfaces from existing objects.
#pragma once

#include <span>

#include "core/model/object_nurbs.h"
#include "core/nurbs/refusal.h"

/// The result is a new object at the origin, built from world points. The sources are left as they are, and
/// their knots must be up to date. An operation that is refused leaves `result` to be thrown away.
class NURBS_Construct {
public:
    /// Makes the control points of each section one column of `result`, so that the surface starts at the
    /// first section, ends at the last, and is drawn towards those between.
    static EditResult Loft(Object_NURBS* result, std::span<Object_NURBS* const> sections, int vOrder);

    /// Bridges the first flagged edge of `a` and that of `b`, another object, leaving each along its own
    /// cross tangents. `twist` reverses the second edge.
    static EditResult Blend(const Object_NURBS* a, const Object_NURBS* b, Object_NURBS* result, bool twist);
};
