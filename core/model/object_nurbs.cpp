/*
 * Keeps the weights and knot vectors at the sizes that the net and the orders call for.
 */
#include "core/model/object_nurbs.h"

void Object_NURBS::SetLength(int u, int v) {
    iSetLength(u, v);
    Weights.assign(PointCount(), 1.0);
    FitKnots();
}

void Object_NURBS::Order(Direction dir, int order) {
    Orders[dir] = order;
    FitKnots();
}

void Object_NURBS::KnotType(Direction dir, KnotKind type) {
    KnotTypes[dir] = type;
    RecalcKnots = true;
}

void Object_NURBS::FitKnots() {
    // Seven points of order 4 need 11 knots. Resizing keeps the leading values and appends zeros.
    for (Direction dir : Directions) Knots[dir].resize(Length[dir] + Orders[dir]);
}
