/*
 * Sums the Bernstein form of the curve, adding one control point's share to all samples at a time.
 */
#include "core/math/bezier.h"

#include "core/math/plexara_math.h"

std::vector<Point3d> Bezier::GetBezierCurve(std::span<const Point3d> control, int samples) {
    const int degree = std::ssize(control) - 1;
    std::vector<Point3d> curve(samples);
    for (int k = 0; k <= degree; ++k) {
        const int binomial =
            PlexaraMath::Factorial(degree) / (PlexaraMath::Factorial(k) * PlexaraMath::Factorial(degree - k));
        for (int i = 0; i < samples; ++i) {
            // Five samples give t = 0, 0.25, 0.5, 0.75 and 1. As std::pow(0, 0) is 1, the curve
            // meets both outer control points.
            const double t = double(i) / (samples - 1);
            curve[i] += std::pow(t, k) * std::pow(1 - t, degree - k) * binomial * control[k];
        }
    }
    return curve;
}
