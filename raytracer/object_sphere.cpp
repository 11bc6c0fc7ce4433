/*
 * Both tests leave the geometry to MeetSphere, but only FindIntersection stores a hit, so shadow
 * rays can't disturb the one being lit.
 */
#include "raytracer/object_sphere.h"

#include "raytracer/intersection.h"

bool PRT_Object_Sphere::FindIntersection(const Vector3& origin, const Vector3& dir) {
    const auto hit = MeetSphere(Center, SphereRadius, origin, dir);
    if (!hit) return false;
    HitT = hit->Distance;
    HitPoint = origin + HitT * dir;
    // From inside, the outward normal would point away from the ray's origin, so it is reversed.
    HitNormal = Normalized(hit->FromInside ? Center - HitPoint : HitPoint - Center);
    return true;
}

bool PRT_Object_Sphere::IntersectDistance(const Vector3& origin, const Vector3& dir, double& t) const {
    const auto hit = MeetSphere(Center, SphereRadius, origin, dir);
    if (hit) t = hit->Distance;
    return hit.has_value();
}
