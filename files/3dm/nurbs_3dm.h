// A NURBS curve or surface as a 3DM file holds it.
#pragma once

#include <vector>

#include "files/common/scene_records.h"

struct Direction3dm {
    int Order = 0;
    int Count = 0;
    std::vector<double> Knots;  ///< Count + Order - 2: the first and the last of the textbook are left out.

    bool IsLegal() const { return Order >= 2 && Count >= Order; }
    /// Of a legal one with its knots in order: the domain isn't empty, and no knot is there as often as the
    /// order.
    bool HasValidKnots() const;
};

/// To the scene, a curve is a surface that has this as its second direction.
inline const Direction3dm AcrossCurve{.Order = 2, .Count = 1, .Knots = {0}};

/// A homogeneous control point: (w·x, w·y, w·z) and w.
struct Vertex3dm {
    Point3d Weighted;
    double Weight = 1;

    /// A vertex of weight 0 has lost its place, and is left undivided.
    Point3d Euclidean() const { return Weight == 0 ? Weighted : Weighted / Weight; }
};

struct Nurbs3dm {
    std::vector<Direction3dm> Directions;  ///< One for a curve, two for a surface.
    std::vector<Vertex3dm> Vertices;       ///< Row by row, like a control net.

    bool IsCurve() const { return Directions.size() == 1; }
    /// Files don't say. A direction is periodic if its knot spacing and its first line of vertices wrap
    /// round.
    bool IsPeriodic(Direction dir) const;
};
