#include "core/nurbs/primitives.h"

#include <numbers>

#include "core/nurbs/nurbs.h"

namespace {

struct Point2d {
    double x, y;
};

// The corners of a square ring weigh less than the middles of its sides, which rounds the curve inside it.
constexpr double CubicCornerWeight = std::numbers::sqrt2 * 0.25;
constexpr double QuadraticCornerWeight = std::numbers::sqrt2 * 0.5;

/// The unit square counter-clockwise, from the middle of its right side; the odd points are its corners.
constexpr Point2d SquareRing(int k) {
    constexpr Point2d Ring[] = {{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}};
    return Ring[(k + 8) % 8];
}

constexpr double RingWeight(int k, double cornerWeight) { return k % 2 == 0 ? 1 : cornerWeight; }

struct ControlPoint {
    Point3d Position;
    double Weight = 1;
};

/// Sizes the net and fills it from `at(iu, iv)`. The first evaluation generates the knots.
template <class PointAt>
void Fill(Object_NURBS* object, GridSize counts, std::array<int, 2> orders, PointAt at) {
    object->Orders = orders;
    object->SetLength(counts[DirU], counts[DirV]);
    for (int index = 0; index < object->PointCount(); ++index) {
        const ControlPoint point = at(index / counts[DirV], index % counts[DirV]);
        object->CtlPts[index] = point.Position;
        object->Weights[index] = point.Weight;
    }
    object->RecalculateKnotVector(true);
}

void Close(Object_NURBS* object, std::initializer_list<Direction> directions) {
    for (Direction dir : directions) {
        object->KnotType(dir, KnotsPeriodic);
        object->Cyclic(dir, true);
    }
    (void)NURBS::Perform(OpGenerateCyclic, {object});  // generating is never refused
}

/// Point k of the ring of the circle and the tube, which starts at a corner.
ControlPoint CirclePoint(int k, double z) {
    const auto [x, y] = SquareRing(k - 1);
    return {{x, y, z}, RingWeight(k - 1, CubicCornerWeight)};
}

}  // namespace

void Object_Primitives::Create(Object_NURBS* object, PrimitiveCode code) {
    switch (code) {
        case PrimitiveCurve: return Curve(object);
        case PrimitiveSurface: return Surface(object);
        case PrimitiveCircle: return Circle(object);
        case PrimitiveTube: return Tube(object);
        case PrimitiveTorus: return Torus(object);
        case PrimitiveSphere: return Sphere(object);
    }
}

void Object_Primitives::Curve(Object_NURBS* object) {
    static constexpr Point3d Points[] = {{-2, 0, 0}, {-1, 1, 0}, {1, -1, 0}, {2, 0, 0}};
    Fill(object, {4, 1}, {4, 2}, [](int iu, int) { return ControlPoint{Points[iu]}; });
}

void Object_Primitives::Surface(Object_NURBS* object) {
    Fill(object, {4, 4}, {4, 4}, [](int iu, int iv) {
        const bool inner = (iu == 1 || iu == 2) && (iv == 1 || iv == 2);
        return ControlPoint{{-1.5 + iu, -1.5 + iv, inner ? 1.0 : 0.0}};
    });
}

void Object_Primitives::Circle(Object_NURBS* object) {
    Fill(object, {8, 1}, {4, 2}, [](int iu, int) { return CirclePoint(iu, 0); });
    Close(object, {DirU});
}

void Object_Primitives::Tube(Object_NURBS* object) {
    Fill(object, {8, 2}, {4, 2}, [](int iu, int iv) { return CirclePoint(iu, iv == 0 ? -1 : 1); });
    Close(object, {DirU});
}

void Object_Primitives::Torus(Object_NURBS* object) {
    // Distance from the axis and height.
    static constexpr Point2d Section[] = {{3, -1}, {2, -1}, {2, 0}, {2, 1}, {3, 1}, {4, 1}, {4, 0}, {4, -1}};
    Fill(object, {8, 8}, {4, 4}, [](int iu, int iv) {
        const auto [r, z] = Section[iu];
        const auto [c, s] = SquareRing(iv);
        return ControlPoint{{r * c, r * s, z},
                            RingWeight(iu, CubicCornerWeight) * RingWeight(iv, CubicCornerWeight)};
    });
    Close(object, {DirU, DirV});
}

void Object_Primitives::Sphere(Object_NURBS* object) {
    // Distance from the axis and height, from pole to pole.
    static constexpr Point2d Meridian[] = {{0, 3}, {3, 3}, {3, 0}, {3, -3}, {0, -3}};
    Fill(object, {9, 5}, {3, 3}, [](int iu, int iv) {
        const auto [c, s] = SquareRing(-iu);
        const auto [r, z] = Meridian[iv];
        // Adding 0 turns the -0 of a pole into 0.
        return ControlPoint{{r * c + 0, r * s + 0, z},
                            RingWeight(iu, QuadraticCornerWeight) * RingWeight(iv, QuadraticCornerWeight)};
    });
    // Double knots make each quarter an exact arc.
    object->KnotVector(DirU) = {0, 0, 0, 0.25, 0.25, 0.5, 0.5, 0.75, 0.75, 1, 1, 1};
    object->KnotVector(DirV) = {0, 0, 0, 0.5, 0.5, 1, 1, 1};
    object->RecalculateKnotVector(false);
}
