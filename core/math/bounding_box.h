// The axis-aligned box around a set of points.
#pragma once

#include <algorithm>
#include <span>

#include "core/math/point3d.h"

struct BoundingBox {
    Point3d Min, Max;

    /// The box of no points is the origin.
    explicit BoundingBox(std::span<const Point3d> points) {
        if (!points.empty()) Min = Max = points.front();
        for (const Point3d& p : points) Include(p);
    }

    void Include(Point3d p) {
        Min = {std::min(Min.x, p.x), std::min(Min.y, p.y), std::min(Min.z, p.z)};
        Max = {std::max(Max.x, p.x), std::max(Max.y, p.y), std::max(Max.z, p.z)};
    }

    Point3d Center() const { return 0.5 * Min + 0.5 * Max; }
    Point3d Extent() const { return Max - Min; }
    double Diagonal() const { return Norm(Extent()); }
};
