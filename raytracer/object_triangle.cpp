#include "raytracer/object_triangle.h"

#include "raytracer/intersection.h"

namespace {

/// Whether a ray that starts `gap` before a plane, and comes `approach` closer with each unit of its length,
/// reaches it. This rules out most triangles before any division or edge test.
bool ReachesPlane(double gap, double approach) {
    // Either test alone is a coin toss to the branch predictor, so the two are joined without a branch.
    return (approach > 0) & (gap >= SurfaceEpsilon * approach);
}

}  // namespace

bool PRT_Object_Triangle::FindIntersection(const Vector3& origin, const Vector3& dir) {
    const double gap = Offset - Dot(Normal, origin), approach = Dot(Normal, dir);
    if (!ReachesPlane(gap, approach)) return false;
    HitT = gap / approach;
    HitPoint = origin + HitT * dir;
    HitNormal = -Normal;
    return CheckPt(origin, HitPoint, 2, 1) && CheckPt(origin, HitPoint, 1, 0) &&
           CheckPt(origin, HitPoint, 0, 2);
}

bool PRT_Object_Triangle::IntersectDistance(const Vector3& origin, const Vector3& dir, double& t) const {
    const double gap = Dot(Normal, origin) - Offset, approach = -Dot(Normal, dir);
    if (!ReachesPlane(gap, approach)) return false;
    t = gap / approach;
    const Vector3 hit = origin + t * dir;
    return CheckPt(origin, hit, 0, 1) && CheckPt(origin, hit, 1, 2) && CheckPt(origin, hit, 2, 0);
}

void PRT_Object_Triangle::SetPt(int index, const Vector3& point) {
    Vertex[index] = point;
    Normal = Normalized(PlexaraMath::Normal(Vertex[0], Vertex[1], Vertex[2]));
    Offset = Dot(Normal, Vertex[0]);
}

bool PRT_Object_Triangle::CheckPt(const Vector3& origin, const Vector3& hit, int i, int j) const {
    return Dot(hit - origin, Cross(Vertex[j] - hit, Vertex[i] - hit)) >= 0;
}
