/*
 * Converts points through clip space, where the visible volume runs from -1 to 1 on each axis.
 * Project and UnProject are inverse to each other and share Transformed, which rejects points
 * without a finite image.
 */
#include "viewport/project_utility.h"

#include <GL/gl.h>

namespace {

/// m · (p, 1), divided by its fourth coordinate.
std::optional<Point3d> Transformed(Point3d p, const Matrix4& m) {
    const double w = Dot({m.At(3, 0), m.At(3, 1), m.At(3, 2)}, p) + m.At(3, 3);
    const Point3d result = m * p;
    if (w == 0 || !IsFinite(result)) return std::nullopt;
    return result;
}

}  // namespace

std::optional<Point3d> ProjectUtility::Project(Point3d point, const Matrix4& model, const Matrix4& proj,
                                               const ViewportRect& viewport) {
    const auto device = Transformed(point, proj * model);
    if (!device) return std::nullopt;
    // Maps -1..1 onto the area: with X = 100 and W = 200, 0.5 becomes 100 + 200 * 1.5 / 2 = 250.
    return Point3d{viewport.X + viewport.W * (device->x + 1) / 2,
                   viewport.Y + viewport.H * (device->y + 1) / 2, (device->z + 1) / 2};
}

std::optional<Point3d> ProjectUtility::UnProject(Point3d window, const Matrix4& model, const Matrix4& proj,
                                                 const ViewportRect& viewport) {
    const Point3d device{(window.x - viewport.X) * 2 / viewport.W - 1,
                         (window.y - viewport.Y) * 2 / viewport.H - 1, 2 * window.z - 1};
    return Transformed(device, VertexOps::InvertMatrix(proj * model));
}

void ProjectUtility::PickMatrix(double x, double y, double w, double h, const ViewportRect& viewport) {
    // Points are scaled first and then shifted. In an area 200 wide at X = 0, a box 20 wide at x =
    // 50 gives scale 10 and shift 5, so its centre goes from -0.5 to 0.
    glTranslated((viewport.W + 2 * (viewport.X - x)) / w, (viewport.H + 2 * (viewport.Y - y)) / h, 0);
    glScaled(viewport.W / w, viewport.H / h, 1);
}
