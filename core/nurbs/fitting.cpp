#include "core/nurbs/fitting.h"

#include <algorithm>

#include "core/math/plexara_math.h"
#include "core/model/grid_line.h"
#include "core/nurbs/generate.h"
#include "core/nurbs/knot.h"
#include "core/nurbs/refusal.h"

using Values = NURBS_Knot::Values;

namespace {

// As many samples as the finest tessellation has.
constexpr int MaxSamples = 16384;
// The inverse matrix of a longer line would take too much memory.
constexpr int LongestInvertedLine = 256;

/// Parameters that rise from point to point. No curve passes through two points at one parameter.
std::optional<Values> Parameters(std::span<const Point3d> points, Parameterisation param) {
    constexpr double SmallestStep = 1e-7;

    const std::optional<Values> t = param == ParamChord         ? NURBS_Knot::Chord(points)
                                    : param == ParamCentripetal ? NURBS_Knot::Centripetal(points)
                                                                : NURBS_Knot::Universal(points);
    const auto tooClose = [](double a, double b) { return b - a < SmallestStep; };
    return t && std::ranges::adjacent_find(*t, tooClose) == t->end() ? t : std::nullopt;
}

/// The equations of an interpolation: row i has its p + 1 coefficients from column First[i] on.
struct BandedSystem {
    DenseMatrix Band;
    std::vector<int> First;

    BandedSystem(int p, const Values& t, const Values& knots) : Band(t.size(), p + 1) {
        for (int i = 0; i < Band.Rows; ++i) {
            const int span = NURBS_Knot::FindSpan(Band.Rows, p, t[i], knots);
            NURBS_Knot::BasisFuns(span, t[i], p, knots, &Band.At(i, 0));
            First.push_back(span - p);
        }
    }
    int End(int row) const { return First[row] + Band.Columns; }
    double& At(int row, int column) { return Band.At(row, column - First[row]); }
};

// The system is totally positive, so neither way of solving it needs to exchange rows.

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

bool NURBS_Fitting::GlobalInterp(Object_NURBS* object, const Object_NURBS* shape, int nu, int nv,
                                 Parameterisation param) {
    const GridSize counts{nu, nv};
    for (Direction dir : Directions) {
        const bool staysCurve = counts[dir] == 1 && object->Length[dir] == 1;
        if (counts[dir] < object->Order(dir) && !staysCurve) return true;
    }
    if (std::int64_t(nu) * nv > MaxSamples) return Refuse("a rebuild gives at most 16384 control points");

    Object_NURBS sampled;
    NURBS_Generate::Duplicate(&sampled, shape);
    sampled.Tess = counts;
    NURBS_Generate::Surface(&sampled);

    object->SetLength(nu, nv);
    object->CtlPts = sampled.TssPts;
    for (Direction dir : Directions) {
        std::vector<Point3d> points(counts[dir]);
        for (int which = 0; which < counts[Other(dir)]; ++which) {
            const GridLine line = LineAlong(counts, dir, which);
            for (int k = 0; k < line.Count; ++k) points[k] = object->CtlPts[line[k]];
            GlobalInterpCurve(points, object->Order(dir) - 1, object->KnotVector(dir), param);
            for (int k = 0; k < line.Count; ++k) object->CtlPts[line[k]] = points[k];
        }
        // Each line found knots of its own, and uniform ones suit them all about equally well.
        object->KnotType(dir, KnotsOpen);
        object->Cyclic(dir, false);
    }
    return true;
}
