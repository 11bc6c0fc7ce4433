/*
 * Works on plain vectors of ascending knots: finds spans, evaluates basis functions, and spaces,
 * merges and rescales knots. BasisFuns takes the span that FindSpan returns. For interpolation,
 * parameters come first and Average turns them into knots. Merging compares values exactly, so
 * vectors with different ranges have to be brought to one range by Scale beforehand.
 */
#include "core/nurbs/knot.h"

#include <algorithm>
#include <iterator>
#include <numeric>

#include "core/math/plexara_math.h"

using Values = NURBS_Knot::Values;

namespace {

/// Parameters whose steps are in proportion to `step` of the distance between neighbouring points.
std::optional<Values> ByDistance(std::span<const Point3d> points, double (*step)(double)) {
    // A polygon shorter than this is a single point, as at the pole of a sphere.
    constexpr double ShortestPolygon = 0.0001;

    // Needs at least one point. Distances 1 and 4 give 0, 0.2, 1 by chord and 0, 1/3, 1 by square
    // root.
    Values t(points.size());
    for (std::size_t i = 1; i < t.size(); ++i)
        t[i] = t[i - 1] + step(PlexaraMath::Dist3d(points[i], points[i - 1]));
    const double total = t.back();
    if (total < ShortestPolygon) return std::nullopt;
    for (double& parameter : t) parameter /= total;
    return t;
}

}  // namespace

int NURBS_Knot::FindSpan(int count, int p, double u, const Values& knots) {
    const auto first = knots.begin() + p, last = knots.begin() + count;
    // From the domain's end on, lower_bound stops at the first knot equal to the last, which skips
    // empty spans there. With p = 2 and knots 0 0 0 1 2 2 2, u = 2 gets span 3, from 1 to 2.
    const auto spanEnd = u >= *last ? std::lower_bound(first + 1, last, *last)
                                    : std::upper_bound(first + 1, last, std::max(u, *first));
    return spanEnd - knots.begin() - 1;
}

void NURBS_Knot::BasisFuns(int span, double u, int p, const Values& knots, double* basis) {
    basis[0] = 1;
    for (int j = 1; j <= p; ++j) {
        // Each pass raises the degree by one in place, and this carries the share of an old value
        // that belongs to the next entry.
        double saved = 0;
        for (int r = 0; r < j; ++r) {
            const double right = knots[span + r + 1] - u, left = u - knots[span + r + 1 - j];
            // The divisor is 0 when the span is empty, and the 1 then avoids a division by zero.
            const double share = right + left == 0 ? 1 : basis[r] / (right + left);
            basis[r] = saved + right * share;
            saved = left * share;
        }
        basis[j] = saved;
    }
}

std::optional<Values> NURBS_Knot::Universal(std::span<const Point3d> points) {
    Values t(points.size());
    for (std::size_t i = 0; i < t.size(); ++i) t[i] = double(i) / t.size();
    t.back() = 1;
    return t;
}

std::optional<Values> NURBS_Knot::Chord(std::span<const Point3d> points) {
    return ByDistance(points, [](double distance) { return distance; });
}

std::optional<Values> NURBS_Knot::Centripetal(std::span<const Point3d> points) {
    return ByDistance(points, [](double distance) { return std::sqrt(distance); });
}

Values NURBS_Knot::Average(int p, const Values& parameters) {
    const int count = std::ssize(parameters);
    Values knots(count + p + 1, 1.0);
    std::fill_n(knots.begin(), p + 1, 0.0);
    // Parameters 0, 0.2, 0.6, 1 with p = 2 give one inner knot, (0.2 + 0.6) / 2 = 0.4.
    for (int j = 1; j < count - p; ++j)
        knots[p + j] = std::accumulate(parameters.begin() + j, parameters.begin() + j + p, 0.0) / p;
    return knots;
}

Values NURBS_Knot::MergeKnotVectors(const Values& a, const Values& b) {
    Values merged;
    std::ranges::set_union(a, b, std::back_inserter(merged));
    return merged;
}

Values NURBS_Knot::Difference(const Values& knots, const Values& merged) {
    Values lacking;
    std::ranges::set_difference(merged, knots, std::back_inserter(lacking));
    return lacking;
}

void NURBS_Knot::Scale(Values& knots, double last) {
    const double start = knots.front(), end = knots.back();
    // End knots get `last` itself, and the minimum stops rounding from carrying others past it. If
    // all knots are equal, nothing is divided.
    for (double& knot : knots)
        knot = knot == end ? last : std::min(last / (end - start) * (knot - start), last);
}
