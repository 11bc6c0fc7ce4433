// The lights of a ray-traced scene: how they are built, and what they add up to at a point.
//
// Ids are positive and chosen by the creator. Given an id that names no light, a setter does nothing.
#pragma once

#include "raytracer/light_base.h"
#include "raytracer/manager.h"

using PRT_Light_List = PRT_List<PRT_Light_Base>;

class PRT_Light_Manager : public PRT_Manager<PRT_Light_Manager, PRT_Light_List> {
public:
    const PRT_Object_Manager* Shadows = nullptr;  ///< The objects of the worker that this leaf belongs to.

    using PRT_Manager::PRT_Manager;

    /// The new light is dark, and has radius 1.
    void CreateLight(int id, PRT_LightType type, Vector3 location);
    void Radius(int id, double radius);
    void Intensity(int id, Vector3 color);

    /// On a leaf: the direct light at the latest hit of Shadows, from `samples` shadow rays to each light.
    Vector3 CalculateLighting(int samples, const Vector3& rayDir, PRT_Random& random) const;
};
