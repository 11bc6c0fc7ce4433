// What is generated from an object's net: uniform knots, the wrap of closed directions and copies
// (generate.cpp), and the tessellation (tessellation.cpp).
#pragma once

#include "core/model/object_nurbs.h"

class NURBS_Generate {
public:
    /// Samples the object evenly over its domain into TssPts. If only points and weights have changed since
    /// the last call, only the part of the grid that they reach is computed again.
    static void Surface(Object_NURBS* object);

    /// The same on a grid of any size, leaving the object as it is.
    static std::vector<Point3d> Samples(const Object_NURBS& object, GridSize counts);

    /// Makes both knot vectors uniform, in steps of 1 from 0, clamped or not according to their types.
    static void KnotVector(Object_NURBS* object);

    /// Closes each cyclic direction by repeating its first order - 1 lines at its end.
    static void Cyclic(Object_NURBS* object);

    /// Gives `dst` the geometry, the place in the world and the edge flags of `src`.
    static void Duplicate(Object_NURBS* dst, const Object_NURBS* src);
};
