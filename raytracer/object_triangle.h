// A one-sided triangle.
#pragma once

#include <array>

#include "raytracer/object_base.h"

/// It is seen only from the side on which its vertices run clockwise, and it stops only the shadow rays that
/// come from the other side.
class PRT_Object_Triangle final : public PRT_Object_Base {
public:
    explicit PRT_Object_Triangle(int id) : PRT_Object_Base(id, ObjectTriangle) {}

    bool FindIntersection(const Vector3& origin, const Vector3& dir) override;
    bool IntersectDistance(const Vector3& origin, const Vector3& dir, double& t) const override;
    /// `index` is 0 to 2.
    void SetPt(int index, const Vector3& point) override;

private:
    /// Whether `hit`, in the triangle's plane, is on or to the left of the edge from vertex i to vertex j,
    /// as seen from `origin`.
    bool CheckPt(const Vector3& origin, const Vector3& hit, int i, int j) const;

    std::array<Vector3, 3> Vertex;
    Vector3 Normal;     ///< Of unit length, on the counter-clockwise side; zero if the triangle has no area.
    double Offset = 0;  ///< Normal · p, for every point p of the plane.
};
