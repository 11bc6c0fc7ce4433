/*
 * Computes the normals of a tessellation grid, either one for each triangle or one averaged at
 * each point. Both ways walk the grid with ForEachTriangle, whose order fixes the layout of the
 * flat normals. The averaging needs to know which directions are closed; the caller finds that out
 * with IsClosed, possibly on other points than those it wants normals for, and passes it in.
 */
#include "core/scene/normals.h"

#include "core/math/plexara_math.h"
#include "core/model/grid_line.h"

namespace {

void FacetNormals(std::span<const Point3d> points, std::vector<Point3d>& normals, GridSize size) {
    normals.clear();
    // An upper bound: a 5 x 5 grid reserves 50 and fills 2 * 4 * 4 = 32.
    normals.reserve(2 * points.size());
    ForEachTriangle(size, [&](int a, int b, int c) {
        // A degenerate triangle still gets its entry, or all later normals would belong to the
        // wrong triangles.
        PlexaraMath::Normalize(normals.emplace_back(PlexaraMath::Normal(points[a], points[b], points[c])));
    });
}

void VertexNormals(std::span<const Point3d> points, std::vector<Point3d>& sums, GridSize size,
                   std::array<bool, 2> closed) {
    sums.assign(points.size(), {});
    std::vector<int> counts(points.size());
    ForEachTriangle(size, [&](int a, int b, int c) {
        // The normal of a tiny triangle stays tiny, so it has a say only where no other has.
        Point3d normal = PlexaraMath::Normal(points[a], points[b], points[c]);
        const bool isUnit = PlexaraMath::Normalize(normal);
        for (int corner : {a, b, c}) {
            sums[corner] += normal;
            counts[corner] += isUnit;
        }
    });

    // Where both directions are closed, the second pass adds up what the first has merged, so all
    // four corners end with the same total.
    for (Direction dir : Directions) {
        if (!closed[dir]) continue;
        for (int which = 0; which < size[Other(dir)]; ++which) {
            const GridLine line = LineAlong(size, dir, which);
            const int first = line[0], last = line[line.Count - 1];
            sums[first] = sums[last] = sums[first] + sums[last];
            counts[first] = counts[last] = counts[first] + counts[last];
        }
    }

    for (std::size_t k = 0; k < sums.size(); ++k) {
        // The mean is not scaled back to unit length: (1, 0, 0) and (0, 1, 0) give (0.5, 0.5, 0).
        // Without any unit normal the sum is normalized instead, and a zero sum stays zero.
        const double divisor = counts[k] > 0 ? counts[k] : Norm(sums[k]);
        if (divisor > 0) sums[k] = (1 / divisor) * sums[k];
    }
}

}  // namespace

bool IsClosed(Direction dir, GridSize size, std::span<const Point3d> points) {
    constexpr double Tolerance = 0.001;
    for (int which = 0; which < size[Other(dir)]; ++which) {
        const GridLine line = LineAlong(size, dir, which);
        const Point3d gap = points[line[0]] - points[line[line.Count - 1]];
        // The largest coordinate counts, not the distance: a gap of (0.0008, 0.0009, 0) still
        // passes.
        if (std::max({std::abs(gap.x), std::abs(gap.y), std::abs(gap.z)}) > Tolerance) return false;
    }
    return true;
}

void Object_Normals::CalculateTriNormals(std::span<const Point3d> points, std::vector<Point3d>& normals,
                                         GridSize size, bool smooth, bool closedU, bool closedV) {
    if (smooth)
        VertexNormals(points, normals, size, {closedU, closedV});
    else
        FacetNormals(points, normals, size);
}
