#include "tests/core/nurbs/shapes.h"

#include "core/nurbs/generate.h"

namespace {

/// The Cox-de Boor recursion.
double Basis(const std::vector<double>& k, int i, int order, double t) {
    if (order == 1) return k[i] <= t && t < k[i + 1];
    if (t < k[i] || t > k[i + order]) return 0;
    const double left = Basis(k, i, order - 1, t), right = Basis(k, i + 1, order - 1, t);
    return (left == 0 ? 0 : left * (t - k[i]) / (k[i + order - 1] - k[i])) +
           (right == 0 ? 0 : right * (k[i + order] - t) / (k[i + order] - k[i + 1]));
}

std::vector<double> BasisAt(const Object_NURBS& object, Direction dir, double fraction) {
    const int count = object.Length[dir], order = object.Orders[dir];
    if (count == 1) return {1};
    const std::vector<double>& knots = object.Knots[dir];
    const double t = std::lerp(knots[order - 1], knots[count], std::min(fraction, 1 - 1e-11));
    std::vector<double> basis;
    for (int i = 0; i < count; ++i) basis.push_back(Basis(knots, i, order, t));
    return basis;
}

}  // namespace

Object_NURBS WavyPatch(std::array<int, 2> orders, std::vector<double> knotsU, std::vector<double> knotsV) {
    Object_NURBS patch;
    patch.Orders = orders;
    patch.SetLength(knotsU.size() - orders[DirU], knotsV.size() - orders[DirV]);
    patch.Knots = {knotsU, knotsV};
    for (int k = 0; k < patch.PointCount(); ++k) {
        const int i = k / patch.Length[DirV], j = k % patch.Length[DirV];
        patch.CtlPts[k] = {i + 0.3 * std::sin(j), j + 0.3 * std::cos(2 * i), std::sin(1.7 * k)};
    }
    return patch;
}

std::vector<Object_NURBS> AwkwardPatches() {
    return {WavyPatch({4, 4}, {0, 0, 0, 0, 1, 1, 1, 1}, {0, 0, 0, 0, 1, 2, 2, 2, 2}),
            WavyPatch({2, 3}, {0, 0, 0.25, 2, 3, 3}, {0, 0, 0, 0.5, 0.5, 1.75, 4, 4, 4}),
            WavyPatch({5, 6}, {0, 0, 0, 0, 0, 0.5, 2, 2, 2.5, 4, 4, 4, 4, 4},
                      {0, 0, 0, 0, 0, 0, 1, 3, 3, 3, 4, 6, 6, 6, 6, 6, 6}),
            WavyPatch({4, 3}, {10, 11, 12.5, 13, 14, 16, 17, 18, 20, 21}, {-7, -7, -7, -6, -4, -4, -4}),
            WavyPatch({3, 1}, {0, 0, 0, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3}, {0, 1, 2.5, 3})};
}

Object_NURBS Primitive(PrimitiveCode code) {
    Object_NURBS object;
    Object_Primitives::Create(&object, code);
    if (object.RecalcKnots) NURBS_Generate::KnotVector(&object);
    object.RecalcKnots = false;
    return object;
}

Object_NURBS Unweighted(Object_NURBS object) {
    std::ranges::fill(object.Weights, 1.0);
    return object;
}

std::vector<Point3d> SampledGrid(const Object_NURBS& object, GridSize samples) {
    std::vector<Point3d> grid;
    for (int a = 0; a < samples[DirU]; ++a) {
        const std::vector<double> u = BasisAt(object, DirU, a / (samples[DirU] - 1.0));
        for (int b = 0; b < samples[DirV]; ++b) {
            const std::vector<double> v = BasisAt(object, DirV, b / (samples[DirV] - 1.0));
            Point3d sum;
            double weight = 0;
            for (int k = 0; k < object.PointCount(); ++k) {
                const double share = u[k / v.size()] * v[k % v.size()] * object.Weights[k];
                sum += share * object.CtlPts[k];
                weight += share;
            }
            grid.push_back(sum / weight);
        }
    }
    return grid;
}

std::vector<Point3d> Tessellated(Object_NURBS object) {
    object.TessSignature.reset();
    NURBS_Generate::Surface(&object);
    return object.TssPts;
}

bool SameGeometry(const Object_NURBS& a, const Object_NURBS& b) {
    const auto fields = [](const Object_NURBS& o) {
        return std::tie(o.Length, o.Orders, o.Knots, o.KnotTypes, o.CtlPts, o.Weights);
    };
    return fields(a) == fields(b);
}
