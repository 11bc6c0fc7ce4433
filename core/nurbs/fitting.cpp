#include "core/nurbs/fitting.h"

#include <algorithm>

#include "core/math/plexara_math.h"
#include "core/model/grid_line.h"
#include "core/nurbs/generate.h"
#include "core/nurbs/knot.h"
#include "core/nurbs/line.h"

using Values = NURBS_Knot::Values;

namespace {

// As many samples as the finest tessellation has.
constexpr int MaxSamples = 16384;
// The inverse matrix of a longer line would take too much memory.
constexpr int LongestInvertedLine = 256;

/// Parameters that rise from point to point. No curve passes through two points at one parameter.
std::optional<Values> Parameters(std::span<const Point3d> points, Parameterisation param) {
    // Of the polygon's length. Samples are only as exact as single precision, so closer ones coincide.
    constexpr double SmallestStep = 1e-6;

    if (param == ParamUniversal) return NURBS_Knot::Universal(points);
    const std::optional<Values> chord = NURBS_Knot::Chord(points);
    const auto tooClose = [](double a, double b) { return b - a < SmallestStep; };
    if (!chord || std::ranges::adjacent_find(*chord, tooClose) != chord->end()) return std::nullopt;
    return param == ParamChord ? chord : NURBS_Knot::Centripetal(points);
}

/// Equations of which row i has all its coefficients from column First[i] on.
struct BandedSystem {
    DenseMatrix Band;
    std::vector<int> First;

    /// All zeros, with room for `reach` coefficients on either side of the diagonal.
    BandedSystem(int rows, int reach) : Band(rows, std::min(2 * reach + 1, rows)) {
        for (int i = 0; i < rows; ++i) First.push_back(std::clamp(i - reach, 0, rows - Band.Columns));
    }
    /// Row i gives the point at t[i] of a curve of degree `p`.
    BandedSystem(int p, const Values& t, const Values& knots) : Band(t.size(), p + 1) {
        for (int i = 0; i < Band.Rows; ++i) {
            const int span = NURBS_Knot::FindSpan(knots.size() - p - 1, p, t[i], knots);
            NURBS_Knot::BasisFuns(span, t[i], p, knots, &Band.At(i, 0));
            First.push_back(span - p);
        }
    }
    int End(int row) const { return First[row] + Band.Columns; }
    double& At(int row, int column) { return Band.At(row, column - First[row]); }
};

// Our systems are totally positive or positive definite, so neither way of solving needs to exchange rows.

std::vector<Point3d> SolveByInversion(BandedSystem system, std::vector<Point3d> q) {
    const int n = std::ssize(q);
    DenseMatrix matrix(n, n), coordinates(n, 3);
    for (int i = 0; i < n; ++i) {
        for (int j = system.First[i]; j < system.End(i); ++j) matrix.At(i, j) = system.At(i, j);
        for (Axis axis : {AxisX, AxisY, AxisZ}) coordinates.At(i, axis) = q[i][axis];
    }
    PlexaraMath::InvertMatrix(matrix);
    PlexaraMath::MultMatrix(matrix, coordinates, coordinates);
    for (int i = 0; i < n; ++i)
        q[i] = {coordinates.At(i, AxisX), coordinates.At(i, AxisY), coordinates.At(i, AxisZ)};
    return q;
}

std::vector<Point3d> SolveInsideBand(BandedSystem system, std::vector<Point3d> q) {
    const int n = std::ssize(q);
    for (int i = 0; i < n; ++i) {
        for (int above = system.First[i]; above < i; ++above) {
            const double factor = system.At(i, above) / system.At(above, above);
            for (int j = above; j < system.End(above); ++j) system.At(i, j) -= factor * system.At(above, j);
            q[i] -= factor * q[above];
        }
    }
    for (int i = n - 1; i >= 0; --i) {
        for (int j = i + 1; j < system.End(i); ++j) q[i] -= system.At(i, j) * q[j];
        q[i] = q[i] / system.At(i, i);
    }
    return q;
}

/// The curve on clamped `knots` that has the ends of the evenly spaced `samples`, and between them the least
/// squared distance from them (The NURBS Book, 9.4.1).
Line LeastSquares(const std::vector<Point3d>& samples, int p, const Values& knots) {
    const int count = knots.size() - p - 1, last = samples.size() - 1;
    Values t(samples.size());
    for (int k = 0; k <= last; ++k) t[k] = knots.back() * k / last;

    BandedSystem basis(p, t, knots), normal(count, p);
    std::vector<Point3d> right(count);
    for (int k = 0; k <= last; ++k) {
        for (int i = std::max(basis.First[k], 1); i < std::min(basis.End(k), count - 1); ++i) {
            right[i] += basis.At(k, i) * samples[k];
            for (int j = basis.First[k]; j < basis.End(k); ++j)
                normal.At(i, j) += basis.At(k, i) * basis.At(k, j);
        }
    }
    normal.At(0, 0) = normal.At(count - 1, count - 1) = 1;
    right.front() = samples.front();
    right.back() = samples.back();
    return {SolveInsideBand(normal, right), knots};
}

}  // namespace

void NURBS_Fitting::GlobalInterpCurve(std::vector<Point3d>& q, int p, Values& knots, Parameterisation param) {
    if (p < 1 || std::ssize(q) <= p) return;
    const std::optional<Values> t = Parameters(q, param);
    if (!t) return;

    const Values averaged = NURBS_Knot::Average(p, *t);
    const auto solve = std::ssize(q) <= LongestInvertedLine ? SolveByInversion : SolveInsideBand;
    const std::vector<Point3d> solution = solve({p, *t, averaged}, q);
    if (!std::ranges::all_of(solution, [](Point3d point) { return IsFinite(point); })) return;
    q = solution;
    knots = averaged;
}

EditResult NURBS_Fitting::GlobalInterp(Object_NURBS* object, const Object_NURBS* shape, int nu, int nv,
                                       Parameterisation param) {
    const GridSize counts{nu, nv};
    for (Direction dir : Directions) {
        const bool staysCurve = counts[dir] == 1 && object->Length[dir] == 1;
        if (counts[dir] < object->Order(dir) && !staysCurve)
            return Refuse("there must be more control points than the degree");
    }
    if (std::int64_t(nu) * nv > MaxSamples) return Refuse("a rebuild gives at most 16384 control points");

    object->CtlPts = NURBS_Generate::Samples(*shape, counts);
    object->SetLength(nu, nv);
    for (Direction dir : Directions) {
        std::vector<Point3d> points(counts[dir]);
        for (int which = 0; which < counts[Other(dir)]; ++which) {
            const GridLine line = LineAlong(counts, dir, which);
            for (int k = 0; k < line.Count; ++k) points[k] = object->CtlPts[line[k]];
            GlobalInterpCurve(points, object->Order(dir) - 1, object->KnotVector(dir), param);
            for (int k = 0; k < line.Count; ++k) object->CtlPts[line[k]] = points[k];
        }
        object->KnotType(dir, KnotsOpen);
        object->Cyclic(dir, false);
    }
    // Each line found knots of its own, and uniform ones suit them all about equally well.
    NURBS_Generate::KnotVector(object);
    return Done;
}

EditResult NURBS_Fitting::Approximate(Object_NURBS* object, const Object_NURBS* shape) {
    GridSize samples = object->Length;
    for (int& count : samples) count *= count > 1 ? SamplesPerPoint : 1;

    Object_NURBS fit;
    fit.SetLength(samples[DirU], samples[DirV]);
    fit.CtlPts = NURBS_Generate::Samples(*shape, samples);
    for (Direction dir : Directions) {
        const auto fitLine = [&](const Line& line) {
            return LeastSquares(line.Points, object->Order(dir) - 1, object->Knots[dir]);
        };
        if (samples[dir] == 1) continue;
        if (const EditResult done = MapLines(fit, dir, fitLine); !done) return done;
    }
    object->CtlPts = fit.CtlPts;
    return Done;
}
