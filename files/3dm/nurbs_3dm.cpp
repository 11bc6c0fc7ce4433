/*
 * Judges whether a direction's knots are usable and whether the direction closes on itself. The
 * periodic test compares knot spacings one period apart, then the control points that should
 * overlap; both tests index without checks, so directions must be legal and fully filled.
 */
#include "files/3dm/nurbs_3dm.h"

#include <algorithm>
#include <cmath>

namespace {

// The tolerances are those of openNURBS, so that we call periodic what other programs do.
constexpr double KnotTolerance = 0x1p-26;
constexpr double AbsoluteTolerance = 0x1p-32;
constexpr double RelativeTolerance = 0x1p-42;

bool Coincide(const Vertex3dm& first, const Vertex3dm& second) {
    if ((first.Weight == 0) != (second.Weight == 0)) return false;
    return std::ranges::all_of(std::array{AxisX, AxisY, AxisZ}, [&](Axis axis) {
        const double a = first.Euclidean()[axis], b = second.Euclidean()[axis];
        return std::abs(a - b) <=
               std::max(AbsoluteTolerance, (std::abs(a) + std::abs(b)) * RelativeTolerance);
    });
}

}  // namespace

bool Direction3dm::HasValidKnots() const {
    // For order 4, equal knots i and i + 3 mean four equal ones in a sorted row.
    for (int i = 0; i < Count - 1; ++i)
        if (Knots[i] == Knots[i + Order - 1]) return false;
    return Knots[Order - 2] < Knots[Count - 1];
}

bool Nurbs3dm::IsPeriodic(Direction dir) const {
    const int p = Directions[dir].Order, n = Directions[dir].Count;
    if (p < 3 || n < std::max(p + 2, 2 * p - 2)) return false;
    // Order 4 with 7 points has period 4: points 0 to 2 must coincide with 4 to 6.
    const int period = n - p + 1;

    const std::vector<double>& k = Directions[dir].Knots;
    const double tolerance =
        KnotTolerance * std::max(std::abs(k[p - 1] - k[p - 3]), std::abs(k[n - 1] - k[p - 2]));
    for (int i = 0; i <= 2 * p - 5; ++i)
        if (std::abs((k[i + 1] - k[i]) - (k[period + i + 1] - k[period + i])) > tolerance) return false;

    // Vertices lie row by row, so neighbours along DirU are a whole row apart.
    const std::size_t stride = dir == DirU ? Vertices.size() / n : 1;
    for (int i = 0; i <= p - 2; ++i)
        if (!Coincide(Vertices[i * stride], Vertices[(period + i) * stride])) return false;
    return true;
}
