// The six starting shapes.
#pragma once

#include "core/model/object_nurbs.h"

enum PrimitiveCode {
    PrimitiveCurve,
    PrimitiveSurface,
    PrimitiveCircle,
    PrimitiveTube,
    PrimitiveTorus,
    PrimitiveSphere,
};
// Holds only while PrimitiveSphere stays last and the values run from 0 without gaps: 5 + 1 = 6.
constexpr int PrimitiveCount = PrimitiveSphere + 1;

/// Each fills a newly constructed object.
class Object_Primitives {
public:
    static void Create(Object_NURBS* object, PrimitiveCode code);

    static void Curve(Object_NURBS* object);
    static void Surface(Object_NURBS* object);
    static void Circle(Object_NURBS* object);
    static void Tube(Object_NURBS* object);
    static void Torus(Object_NURBS* object);
    // Sets its own knot vectors, with doubled inner knots, instead of leaving them to be
    // generated.
    static void Sphere(Object_NURBS* object);
};
