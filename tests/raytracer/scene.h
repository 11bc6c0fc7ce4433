// Small scenes for the ray tracer's tests.
#pragma once

#include "raytracer/ray_tracer.h"
#include "tests/support/geometry.h"

constexpr Vector3 Up{0, 0, 1}, Down{0, 0, -1};
constexpr Vector3 Black{0, 0, 0}, White{1, 1, 1};

inline void AddSphere(PRT_Object_Manager& objects, int id, Vector3 center, double radius) {
    objects.CreateObject(id, ObjectSphere);
    objects.Position(id, center);
    objects.Radius(id, radius);
}

inline void AddTriangle(PRT_Object_Manager& objects, int id, std::array<Vector3, 3> vertices) {
    objects.CreateObject(id, ObjectTriangle);
    for (int i = 0; i < 3; ++i) objects.SetPt(id, i, vertices[i]);
}

/// A wide level triangle at height `z`, seen from the side that `facing` points to.
inline void AddPlane(PRT_Object_Manager& objects, int id, double z, Vector3 facing) {
    AddTriangle(objects, id, {{{-100 * facing.z, -100, z}, {0, 100, z}, {100 * facing.z, -100, z}}});
}

inline std::array<std::uint8_t, 4> PixelAt(const PRT_RayTracer& tracer, int x, int rowFromTop) {
    const std::uint8_t* pixel = &tracer.Image[((tracer.Height - 1 - rowFromTop) * tracer.Width + x) * 4];
    return {pixel[0], pixel[1], pixel[2], pixel[3]};
}
