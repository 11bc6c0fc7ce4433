// Matchers for points and shapes.
#pragma once

#include <gmock/gmock.h>

#include <ostream>

#include "core/math/point3d.h"

// Lets tests compare points within a tolerance and print them. Both matchers take the Norm of a
// difference, and SameShapeAs uses this operator to name the first pair that lies too far apart.
inline std::ostream& operator<<(std::ostream& out, const Point3d& p) {
    return out << '(' << p.x << ", " << p.y << ", " << p.z << ')';
}

MATCHER_P2(IsNear, expected, tolerance, "") { return Norm(arg - expected) <= tolerance; }

/// Two sequences of points that agree one by one.
MATCHER_P2(SameShapeAs, expected, tolerance, "has the expected shape") {
    // Two empty sequences fail as well, so a drawing that yields nothing can't pass.
    if (arg.size() != expected.size() || arg.empty()) {
        *result_listener << "with " << arg.size() << " points instead of " << expected.size();
        return false;
    }
    for (std::size_t i = 0; i < arg.size(); ++i) {
        // A NaN distance fails this comparison and so counts as a mismatch.
        if (Norm(arg[i] - expected[i]) <= tolerance) continue;
        *result_listener << "whose point " << i << " is " << arg[i] << " instead of " << expected[i];
        return false;
    }
    return true;
}
