/*
 * The building calls go through Create and Change and so reach every leaf, while CalculateLighting
 * sums over one leaf's own lights.
 */
#include "raytracer/light_manager.h"

#include "raytracer/light_sphere.h"

void PRT_Light_Manager::CreateLight(int id, PRT_LightType /*type*/, Vector3 location) {
    Create<PRT_Light_Sphere>(id, location);
}

void PRT_Light_Manager::Radius(int id, double radius) {
    Change(id, [&](PRT_Light_Base& light) { light.Radius(radius); });
}

void PRT_Light_Manager::Intensity(int id, Vector3 color) {
    Change(id, [&](PRT_Light_Base& light) { light.Intensity(color); });
}

Vector3 PRT_Light_Manager::CalculateLighting(int samples, const Vector3& rayDir, PRT_Random& random) const {
    Vector3 color;
    // Each light takes the point from Shadows->LastHit, so this must come before the leaf's next
    // FindIntersection.
    for (const auto& light : List) color += light->CalcContribLight(*Shadows, samples, rayDir, random);
    return color;
}
