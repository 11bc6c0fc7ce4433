// The objects of a ray-traced scene: how they are built, and what a worker asks of them.
//
// Ids are positive and chosen by the creator. Given an id that names no object, a setter does nothing and a
// getter returns zero or false.
#pragma once

#include "raytracer/manager.h"
#include "raytracer/object_base.h"

using PRT_Object_List = PRT_List<PRT_Object_Base>;

class PRT_Object_Manager : public PRT_Manager<PRT_Object_Manager, PRT_Object_List> {
public:
    int LastHit = 0;  ///< The object that the latest FindIntersection found; 0 for none.

    using PRT_Manager::PRT_Manager;

    // Building. Every call reaches every leaf.

    void CreateObject(int id, PRT_ObjectType type);
    void Position(int id, Vector3 center);
    void Radius(int id, double radius);
    void SetPt(int id, int index, Vector3 point);
    void Diffuse(int id, Vector3 color);
    /// The weight of mirror images and highlights.
    void Specular(int id, Vector3 color);
    void Reflective(int id, bool on);
    /// 0 is a perfect mirror; 1 jitters mirror rays and highlights by up to 15°.
    void ReflectiveIndex(int id, double value);
    void Transparent(int id, bool on);
    void RefractiveIndex(int id, double value);

    // Tracing. Only a leaf has objects to answer for.

    /// Looks for the nearest object along a ray. Of two that are equally near, the newer wins.
    bool FindIntersection(const Vector3& origin, const Vector3& dir);
    /// Whether an object stops the ray before `maxDist`.
    bool CastShadowRay(const Vector3& origin, const Vector3& dir, double maxDist) const;

    Vector3 IntersectPt(int id) const { return Get(id, &PRT_Object_Base::HitPoint); }
    Vector3 IntersectNormal(int id) const { return Get(id, &PRT_Object_Base::HitNormal); }
    Vector3 Diffuse(int id) const { return Get(id, &PRT_Object_Base::DiffuseColor); }
    Vector3 Specular(int id) const { return Get(id, &PRT_Object_Base::SpecularColor); }
    bool Reflective(int id) const { return Get(id, &PRT_Object_Base::Reflective); }
    /// In degrees, unlike the value that the setter takes.
    double ReflectiveIndex(int id) const { return Get(id, &PRT_Object_Base::Gloss); }
    bool Transparent(int id) const { return Get(id, &PRT_Object_Base::Transparent); }
    double RefractiveIndex(int id) const { return Get(id, &PRT_Object_Base::Refraction); }

private:
    template <class Value>
    Value Get(int id, Value PRT_Object_Base::*field) const {
        const PRT_Object_Base* object = Nearest && Nearest->ID == id ? Nearest : List.Find(id);
        return object ? object->*field : Value{};
    }

    const PRT_Object_Base* Nearest = nullptr;  ///< LastHit's object, which nearly every query is about.
};
