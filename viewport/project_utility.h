// Conversions between world and window coordinates, after gluProject, gluUnProject and gluPickMatrix.
#pragma once

#include <optional>

#include "core/math/vertex_ops.h"
#include "platform/viewport_rect.h"

/// Window coordinates are OpenGL's: pixels with y upwards, and a depth from 0 (near) to 1 (far).
class ProjectUtility {
public:
    /// Nothing for a point in the plane of the eye.
    static std::optional<Point3d> Project(Point3d point, const Matrix4& model, const Matrix4& proj,
                                          const ViewportRect& viewport);
    /// Nothing if no finite point is seen there.
    static std::optional<Point3d> UnProject(Point3d window, const Matrix4& model, const Matrix4& proj,
                                            const ViewportRect& viewport);

    /// Multiplies the current OpenGL matrix so that the w x h pixels centred on (x, y) fill the clip volume.
    /// Unlike in gluPickMatrix, a negative size means the same pixels as a positive one. Neither may be 0.
    static void PickMatrix(double x, double y, double w, double h, const ViewportRect& viewport);
};
