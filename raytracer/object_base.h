// What every object of a ray-traced scene has: a surface, and the latest place where a ray hit it.
#pragma once

#include "raytracer/cache_line.h"
#include "raytracer/vector3.h"

enum PRT_ObjectType { ObjectSphere, ObjectTriangle };

/// The direction of a ray is always a unit vector.
class alignas(CacheLine) PRT_Object_Base {
public:
    const int ID;
    const PRT_ObjectType Type;
    bool Reflective = false;
    double Gloss = 0;  ///< The largest jitter of mirror rays and highlights, in degrees.
    bool Transparent = false;
    double Refraction =
        1.5;  ///< Index behind over index ahead, for a refracted ray that heads for this object.
    Vector3 DiffuseColor;
    Vector3 SpecularColor;

    double HitT = 0;
    Vector3 HitPoint;
    Vector3 HitNormal;  ///< Of unit length, and facing the ray's origin.

    PRT_Object_Base(int id, PRT_ObjectType type) : ID(id), Type(type) {}
    virtual ~PRT_Object_Base() = default;

    /// Tests a camera, mirror or refracted ray. A hit is stored in HitT, HitPoint and HitNormal.
    virtual bool FindIntersection(const Vector3& origin, const Vector3& dir) = 0;
    /// Tests a shadow ray. A hit sets only `t`, its distance.
    virtual bool IntersectDistance(const Vector3& origin, const Vector3& dir, double& t) const = 0;

    // Each kind of object takes the setters that describe its shape, and ignores the others.
    virtual void Position(const Vector3& /*center*/) {}
    virtual void SetPt(int /*index*/, const Vector3& /*point*/) {}
    virtual void Radius(double /*radius*/) {}
};
