/*
 * Builds the objects in every leaf and answers ray queries on a single one. The setters pass a
 * small lambda to Change, which applies it to each leaf's copy. FindIntersection leaves its result
 * in Nearest and LastHit, which the getters then read, while CastShadowRay changes nothing and may
 * run between them.
 */
#include "raytracer/object_manager.h"

#include "raytracer/object_sphere.h"
#include "raytracer/object_triangle.h"

void PRT_Object_Manager::CreateObject(int id, PRT_ObjectType type) {
    if (type == ObjectSphere) Create<PRT_Object_Sphere>(id);
    if (type == ObjectTriangle) Create<PRT_Object_Triangle>(id);
}

void PRT_Object_Manager::Position(int id, Vector3 center) {
    Change(id, [&](PRT_Object_Base& object) { object.Position(center); });
}

void PRT_Object_Manager::Radius(int id, double radius) {
    Change(id, [&](PRT_Object_Base& object) { object.Radius(radius); });
}

void PRT_Object_Manager::SetPt(int id, int index, Vector3 point) {
    Change(id, [&](PRT_Object_Base& object) { object.SetPt(index, point); });
}

void PRT_Object_Manager::Diffuse(int id, Vector3 color) {
    Change(id, [&](PRT_Object_Base& object) { object.DiffuseColor = color; });
}

void PRT_Object_Manager::Specular(int id, Vector3 color) {
    Change(id, [&](PRT_Object_Base& object) { object.SpecularColor = color; });
}

void PRT_Object_Manager::Reflective(int id, bool on) {
    Change(id, [&](PRT_Object_Base& object) { object.Reflective = on; });
}

void PRT_Object_Manager::ReflectiveIndex(int id, double value) {
    constexpr double FullGlossDegrees = 15;
    // Stored in degrees: a value of 0.2 becomes 0.2 * 15 = 3.
    Change(id, [&](PRT_Object_Base& object) { object.Gloss = value * FullGlossDegrees; });
}

void PRT_Object_Manager::Transparent(int id, bool on) {
    Change(id, [&](PRT_Object_Base& object) { object.Transparent = on; });
}

void PRT_Object_Manager::RefractiveIndex(int id, double value) {
    Change(id, [&](PRT_Object_Base& object) { object.Refraction = value; });
}

bool PRT_Object_Manager::FindIntersection(const Vector3& origin, const Vector3& dir) {
    Nearest = nullptr;
    // List runs from newest to oldest, and the strict comparison keeps the earlier of two equals.
    // Hits at 4, 2 and 2 leave the second object as Nearest.
    for (const auto& object : List)
        if (object->FindIntersection(origin, dir) && (!Nearest || object->HitT < Nearest->HitT))
            Nearest = object.get();
    // Since 0 stands for a miss, an object with that id could never be reported as hit.
    LastHit = Nearest ? Nearest->ID : 0;
    return LastHit != 0;
}

bool PRT_Object_Manager::CastShadowRay(const Vector3& origin, const Vector3& dir, double maxDist) const {
    // One blocker is enough, so the search needn't find the nearest. `t` has no value until a test
    // succeeds, which is why the distance is compared second.
    for (const auto& object : List)
        if (double t; object->IntersectDistance(origin, dir, t) && t < maxDist) return true;
    return false;
}
