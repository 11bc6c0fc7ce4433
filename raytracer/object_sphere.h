// A sphere, which rays hit from outside and from inside.
#pragma once

#include "raytracer/object_base.h"

// Keeps a centre and a radius, and stores the latest hit in the fields of its base, so two workers
// can't use one instance at once.
class PRT_Object_Sphere final : public PRT_Object_Base {
public:
    explicit PRT_Object_Sphere(int id) : PRT_Object_Base(id, ObjectSphere) {}

    bool FindIntersection(const Vector3& origin, const Vector3& dir) override;
    bool IntersectDistance(const Vector3& origin, const Vector3& dir, double& t) const override;
    void Position(const Vector3& center) override { Center = center; }
    void Radius(double radius) override { SphereRadius = radius; }

private:
    double SphereRadius = 0;
    Vector3 Center;
};
