// Evaluation of a rational B-spline surface on its grid.
#include <algorithm>
#include <span>

#include "core/nurbs/generate.h"
#include "core/nurbs/knot.h"
#include "core/nurbs/line.h"

namespace {

/// Indexes from Begin up to, but not including, End.
struct Range {
    int Begin, End;

    bool Empty() const { return Begin >= End; }
};

/// Writes the `order` basis values that are not zero at `t`, and returns the index of the first one's point.
int _BasisUniform(int order, double t, int count, const std::vector<double>& knots, double* out) {
    const int span = NURBS_Knot::FindSpan(count, order - 1, t, knots);
    NURBS_Knot::BasisFuns(span, t, order - 1, knots, out);
    return span - order + 1;
}

/// The basis values of every sample of one direction.
class SampledBasis {
public:
    SampledBasis(const Object_NURBS& object, Direction dir) : Width(object.Order(dir)) {
        const std::vector<double> knots = SortedKnots(object, dir);
        const int count = object.Length[dir], samples = object.Tess[dir];
        const double start = knots[Width - 1], end = knots[count];
        if (start >= end) {
            // No domain, as across a curve: the last point stands for the whole line.
            Width = 1;
            First.assign(samples, count - 1);
            Values.assign(samples, 1.0);
            return;
        }
        Values.resize(std::size_t(samples) * Width);
        for (int s = 0; s < samples; ++s) {
            const double t = s == samples - 1 ? end : start + (end - start) * s / (samples - 1);
            First.push_back(_BasisUniform(Width, t, count, knots, &Values[std::size_t(s) * Width]));
        }
    }

    int FirstPoint(int sample) const { return First[sample]; }
    std::span<const double> At(int sample) const {
        return {&Values[std::size_t(sample) * Width], std::size_t(Width)};
    }

    /// The samples that depend on any of these control points.
    Range SamplesOf(Range points) const {
        return {int(std::ranges::upper_bound(First, points.Begin - Width) - First.begin()),
                int(std::ranges::lower_bound(First, points.End) - First.begin())};
    }
    /// The control points that these samples depend on.
    Range PointsOf(Range samples) const { return {First[samples.Begin], First[samples.End - 1] + Width}; }

private:
    int Width;
    std::vector<int> First;
    std::vector<double> Values;
};

/// A point times its weight, and the weight.
struct Homogeneous {
    Point3d Weighted;
    double Weight = 0;

    void Add(double share, const Homogeneous& other) {
        Weighted += share * other.Weighted;
        Weight += share * other.Weight;
    }
};

/// Grid point (a, b) as if all weights were 1, for where the real ones add up to nothing.
Point3d UnweightedPoint(const Object_NURBS& object, const SampledBasis& u, int a, const SampledBasis& v,
                        int b) {
    Point3d sum;
    int row = u.FirstPoint(a);
    for (double shareU : u.At(a)) {
        int index = row++ * object.Length[DirV] + v.FirstPoint(b);
        for (double shareV : v.At(b)) sum += shareU * shareV * object.CtlPts[index++];
    }
    return sum;
}

/// Computes the grid points that depend on a block of the net. Each grid row is the curve whose control
/// points are the net's columns evaluated at that row's u, so the two directions are summed one at a time.
void Evaluate(Object_NURBS& object, std::array<Range, 2> block) {
    const SampledBasis u(object, DirU), v(object, DirV);
    const Range rows = u.SamplesOf(block[DirU]), columns = v.SamplesOf(block[DirV]);
    if (rows.Empty() || columns.Empty()) return;

    const Range needed = v.PointsOf(columns);
    std::vector<Homogeneous> curve(object.Length[DirV]);
    for (int a = rows.Begin; a < rows.End; ++a) {
        std::fill(curve.begin() + needed.Begin, curve.begin() + needed.End, Homogeneous{});
        int rowStart = u.FirstPoint(a) * object.Length[DirV];
        for (double share : u.At(a)) {
            for (int j = needed.Begin; j < needed.End; ++j)
                curve[j].Add(share * object.Weights[rowStart + j], {object.CtlPts[rowStart + j], 1});
            rowStart += object.Length[DirV];
        }

        for (int b = columns.Begin; b < columns.End; ++b) {
            Homogeneous sum;
            int j = v.FirstPoint(b);
            for (double share : v.At(b)) sum.Add(share, curve[j++]);

            const int index = a * object.Tess[DirV] + b;
            const float weight = object.WeightSums[index] = sum.Weight;
            object.TssPts[index] = WithinFloatRange(
                std::isnormal(weight) ? (1.0 / weight) * sum.Weighted : UnweightedPoint(object, u, a, v, b));
        }
    }
}

/// The smallest block of the net that holds every point and weight changed since the last tessellation.
std::array<Range, 2> ChangedBlock(const Object_NURBS& object) {
    Range rows{object.Length[DirU], 0}, columns{object.Length[DirV], 0};
    for (int k = 0; k < object.PointCount(); ++k) {
        if (object.CtlPts[k] == object.CachePts[k] && object.Weights[k] == object.CacheWeights[k]) continue;
        const int i = k / object.Length[DirV], j = k % object.Length[DirV];
        rows = {std::min(rows.Begin, i), i + 1};
        columns = {std::min(columns.Begin, j), std::max(columns.End, j + 1)};
    }
    return {rows, columns};
}

}  // namespace

void NURBS_Generate::Surface(Object_NURBS* object) {
    const int gridSize = object->Tess[DirU] * object->Tess[DirV];
    object->TssPts.resize(gridSize);
    object->WeightSums.resize(gridSize);

    TessellationSignature signature{object->Length, object->Tess, object->Knots};
    const std::array wholeNet{Range{0, object->Length[DirU]}, Range{0, object->Length[DirV]}};
    const auto block = object->TessSignature == signature ? ChangedBlock(*object) : wholeNet;
    if (block[DirU].Empty() || block[DirV].Empty()) return;

    Evaluate(*object, block);
    object->TessSignature = std::move(signature);
    object->CachePts = object->CtlPts;
    object->CacheWeights = object->Weights;
}

std::vector<Point3d> NURBS_Generate::Samples(const Object_NURBS& object, GridSize counts) {
    Object_NURBS copy;
    Duplicate(&copy, &object);
    copy.Tess = counts;
    Surface(&copy);
    return std::move(copy.TssPts);
}
