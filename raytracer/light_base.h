// What every light of a ray-traced scene has.
#pragma once

#include "raytracer/object_manager.h"
#include "raytracer/random.h"

enum PRT_LightType { LightSphere = 1 };

class PRT_Light_Base {
public:
    const int ID;
    const PRT_LightType Type;
    const Vector3 Location;

    PRT_Light_Base(int id, PRT_LightType type, Vector3 location) : ID(id), Type(type), Location(location) {}
    virtual ~PRT_Light_Base() = default;

    /// The light that the latest hit of `objects` sends back along the ray that found it, estimated from
    /// `samples` shadow rays.
    virtual Vector3 CalcContribLight(const PRT_Object_Manager& objects, int samples, const Vector3& rayDir,
                                     PRT_Random& random) const = 0;

    virtual void Radius(double /*radius*/) {}
    virtual void Intensity(const Vector3& /*color*/) {}
};
