// The colour along a ray: direct light, plus what the surface mirrors, plus what it lets through.
#include <algorithm>

#include "raytracer/render.h"

namespace {

Vector3 AtMostWhite(const Vector3& color) {
    return {std::min(color.x, 1.0), std::min(color.y, 1.0), std::min(color.z, 1.0)};
}

}  // namespace

Vector3 PRT_Render::TraceRay(const Vector3& origin, const Vector3& dir, int depth) {
    if ((DepthLimit >= 0 && depth > DepthLimit) || depth > DeepestRay) return {};
    if (!Objects->FindIntersection(origin, dir)) return ToColor(Background);

    // The rays that follow overwrite the hit.
    const int id = Objects->LastHit;
    const Vector3 point = Objects->IntersectPt(id);
    const Vector3 normal = Objects->IntersectNormal(id);

    Vector3 color = AtMostWhite(Lights->CalculateLighting(SamplesX * SamplesY, dir, Random) + AmbientRGB);
    if (Objects->Reflective(id)) {
        const Vector3 weight = Objects->Specular(id);
        const Vector3 mirrorDir = CalculateReflection(normal, dir, Objects->ReflectiveIndex(id));
        color += Scaled(TraceRay(point, mirrorDir, depth + 1), weight);
    }
    if (Objects->Transparent(id))
        color += TraceRefraction(point, normal, dir, Objects->RefractiveIndex(id), depth + 1);
    return AtMostWhite(color);
}

Vector3 PRT_Render::CalculateReflection(const Vector3& normal, const Vector3& dir, double gloss) {
    return Random.Jittered(Mirrored(dir, normal), gloss);
}

std::optional<Vector3> PRT_Render::CalculateRefraction(const Vector3& normal, const Vector3& dir,
                                                       double eta) {
    const double cosineIn = -Dot(normal, dir);
    const double cosineOutSquared = 1 - PlexaraMath::Sq(eta) * (1 - PlexaraMath::Sq(cosineIn));
    if (cosineOutSquared < 0) return std::nullopt;
    return eta * dir + (eta * cosineIn - std::sqrt(cosineOutSquared)) * normal;
}

/// Rays don't know which medium they are in. Instead a trial ray, bent by the surface's own ratio `eta`,
/// finds the object ahead, whose ratio bends the real ray. Going into a sphere, that object is the sphere's
/// far side; coming out, it is whatever lies beyond.
Vector3 PRT_Render::TraceRefraction(const Vector3& point, const Vector3& normal, const Vector3& dir,
                                    double eta, int depth) {
    const auto trial = CalculateRefraction(normal, dir, eta);
    if (!trial || !Objects->FindIntersection(point, *trial)) return {};
    const auto refracted = CalculateRefraction(normal, dir, Objects->RefractiveIndex(Objects->LastHit));
    return refracted ? TraceRay(point, *refracted, depth) : Vector3{};
}
