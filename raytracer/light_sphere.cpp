#include "raytracer/light_sphere.h"

#include "raytracer/intersection.h"

namespace {

/// How far a shadow ray may stray about each axis. This is what softens the edge of a shadow.
constexpr double ShadowJitterDegrees = 1;

}  // namespace

Vector3 PRT_Light_Sphere::CalcContribLight(const PRT_Object_Manager& objects, int samples,
                                           const Vector3& rayDir, PRT_Random& random) const {
    const int id = objects.LastHit;
    const Vector3 point = objects.IntersectPt(id);
    const double centerDistance = Norm(Location - point);
    if (samples <= 0 || centerDistance == 0) return {};

    // Shadow rays aim at the nearest point of the sphere. From inside it, that is away from the centre.
    const double distance = std::abs(centerDistance - LightRadius);
    const Vector3 toLight = (centerDistance < LightRadius ? -1 : 1) / centerDistance * (Location - point);
    const Vector3 normal = objects.IntersectNormal(id);
    const Vector3 mirrorDir = Mirrored(rayDir, normal);
    const double gloss = objects.ReflectiveIndex(id);

    double cosines = 0;
    int highlights = 0;
    for (int sample = 0; sample < samples; ++sample) {
        const Vector3 shadowDir = random.Jittered(toLight, ShadowJitterDegrees);
        const double cosine = Dot(normal, shadowDir);
        if (objects.CastShadowRay(point, shadowDir, distance) || cosine <= 0) continue;
        cosines += cosine;
        if (LightIntersection(point, random.Jittered(mirrorDir, gloss))) ++highlights;
    }
    return Scaled(Emission, cosines * objects.Diffuse(id) + highlights * objects.Specular(id)) / samples;
}

bool PRT_Light_Sphere::LightIntersection(const Vector3& origin, const Vector3& dir) const {
    return MeetSphere(Location, LightRadius, origin, dir).has_value();
}
