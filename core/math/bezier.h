// Sampling of Bezier curves, for the strokes of the font.
#pragma once

#include <span>
#include <vector>

#include "core/math/point3d.h"

class Bezier {
public:
    /// `samples` points (at least 2), evenly spaced in parameter, on the curve of up to 13 control points.
    static std::vector<Point3d> GetBezierCurve(std::span<const Point3d> control, int samples);
};
