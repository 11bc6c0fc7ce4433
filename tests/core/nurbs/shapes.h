// Nets to try the algorithms on, and ways to look at the results.
#pragma once

#include <vector>

#include "core/nurbs/primitives.h"
#include "tests/support/geometry.h"

/// A bumpy net on the given knots.
Object_NURBS WavyPatch(std::array<int, 2> orders, std::vector<double> knotsU, std::vector<double> knotsV);
/// Non-rational patches of several orders, on knots that are uneven, repeated, unclamped or far from 0.
std::vector<Object_NURBS> AwkwardPatches();
/// A primitive with its knots generated.
Object_NURBS Primitive(PrimitiveCode code);
Object_NURBS Unweighted(Object_NURBS object);

/// The object's grid by the definition of a NURBS surface, sharing no code with the tessellation.
std::vector<Point3d> SampledGrid(const Object_NURBS& object, GridSize samples = {12, 12});
/// The object's grid by a full tessellation.
std::vector<Point3d> Tessellated(Object_NURBS object);

bool SameGeometry(const Object_NURBS& a, const Object_NURBS& b);
