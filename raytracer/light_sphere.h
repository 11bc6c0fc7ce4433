// A spherical area light: soft shadows, and highlights that are mirror images of the sphere.
#pragma once

#include "raytracer/light_base.h"

/// Its light does not fall off with distance. The sphere itself is invisible and casts no shadow.
class PRT_Light_Sphere final : public PRT_Light_Base {
public:
    PRT_Light_Sphere(int id, Vector3 location) : PRT_Light_Base(id, LightSphere, location) {}

    Vector3 CalcContribLight(const PRT_Object_Manager& objects, int samples, const Vector3& rayDir,
                             PRT_Random& random) const override;
    void Radius(double radius) override { LightRadius = radius; }
    void Intensity(const Vector3& color) override { Emission = color; }

private:
    bool LightIntersection(const Vector3& origin, const Vector3& dir) const;

    Vector3 Emission;
    double LightRadius = 1;
};
