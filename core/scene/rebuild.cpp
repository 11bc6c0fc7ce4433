// Rebuilding an object with other degrees and counts, and as nearly as can be the same shape.
#include <algorithm>

#include "core/math/bounding_box.h"
#include "core/nurbs/degree.h"
#include "core/nurbs/generate.h"
#include "core/nurbs/nurbs.h"
#include "core/nurbs/refusal.h"
#include "core/scene/object_manager.h"

namespace {

/// How far the worst point of one grid is from the nearest of another, but at least `least`.
double Gap(const std::vector<Point3d>& from, const std::vector<Point3d>& to, double least) {
    for (std::size_t i = 0; i < from.size(); ++i) {
        // The search begins at the same place in the grid, where it is likely to end.
        double nearest = INFINITY;
        for (std::size_t k = 0; k < to.size() && nearest > least; ++k)
            nearest = std::min(nearest, Norm(to[(i + k) % to.size()] - from[i]));
        least = std::max(least, nearest);
    }
    return least;
}

/// The shape before the rebuild, by which the new nets are judged.
class OldShape {
public:
    // All three go by the diagonal of the old shape's box. A net that keeps near the shape grows the box by a
    // few percent at most; one that grows it by half has swung out between its samples, and is refused, as
    // the user's guide says. Twice the size would let through swings as large as the shape itself.
    static constexpr double SameTolerance = 1e-3, NearTolerance = 0.05, MostGrowth = 1.5;

    OldShape(const Object_NURBS& object, GridSize newCounts) {
        // The object's own grid may be far too coarse.
        constexpr int Fewest = 48, MostOnACurve = 4096;
        const int most = object.IsCurve() ? MostOnACurve : Object_Manager::MaxTess;
        for (Direction dir : Directions) {
            const int count = std::min(std::max(object.Length[dir], newCounts[dir]), most);
            Grid[dir] = count == 1 ? 1 : std::clamp(NURBS_Fitting::SamplesPerPoint * count, Fewest, most);
        }
        Points = Sampled(object);
        Size = BoundingBox(Points).Diagonal();
    }

    bool IsKeptBy(const Object_NURBS& net) const {
        const auto same = [&](Point3d a, Point3d b) { return Norm(a - b) <= SameTolerance * Size; };
        return std::ranges::equal(Sampled(net), Points, same);
    }

    bool IsOutgrownBy(const Object_NURBS& net) const {
        return BoundingBox(Sampled(net)).Diagonal() > MostGrowth * Size;
    }

    /// How far the net's surface strays from the old one; 0 if it stays near.
    double Stray(const Object_NURBS& net) const {
        const std::vector<Point3d> points = Sampled(net);
        const double near = NearTolerance * Size, gap = Gap(Points, points, Gap(points, Points, near));
        return gap > near ? gap : 0;
    }

private:
    std::vector<Point3d> Sampled(const Object_NURBS& net) const { return NURBS_Generate::Samples(net, Grid); }

    GridSize Grid;
    std::vector<Point3d> Points;
    double Size;
};

/// Elevates, and then reduces. Both choose the counts themselves; elevation drops the weights, and reduction
/// the detail.
EditResult ChangeOrders(Object_NURBS& net, std::array<int, 2> orders) {
    const int du = orders[DirU] - net.Order(DirU), dv = orders[DirV] - net.Order(DirV);
    if (du > 0 || dv > 0) {
        const EditResult elevated =
            NURBS::Perform(OpDegreeElevate, {&net}, {std::max(du, 0), std::max(dv, 0)});
        if (!elevated) return elevated;
    }
    if (du >= 0 && dv >= 0) return Done;
    return NURBS::Perform(OpDegreeReduce, {&net}, {std::max(-du, 0), std::max(-dv, 0)});
}

/// At a high degree, or through crowded samples, an interpolation swings out between them. One that strays
/// only because it has too few points to do much better is what the user asked for.
void Steady(Object_NURBS& net, const Object_NURBS& object, const OldShape& old) {
    const double stray = old.Stray(net);
    if (stray == 0) return;

    Object_NURBS steadier = net;
    if (NURBS_Fitting::Approximate(&steadier, &object) && old.Stray(steadier) < stray / 2) net = steadier;
}

}  // namespace

void Object_Manager::Rebuild(int id, int nu, int nv, int orderU, int orderV, Parameterisation param) {
    Object_NURBS* object = Evaluated(id);
    if (!object) return;

    const std::array orders{orderU, orderV};
    GridSize counts{nu, nv};
    for (Direction dir : Directions) {
        const bool staysCurve = counts[dir] == 1 && object->Length[dir] == 1;
        if (orders != object->Orders && !staysCurve) counts[dir] = std::max(counts[dir], orders[dir]);
        if (orders[dir] != object->Order(dir) &&
            (orders[dir] < 2 || orders[dir] > NURBS_Degree::MaxElevatedOrder))
            return void(Say(Refuse("a new degree must be from 1 to 63")));
    }

    const OldShape old(*object, counts);
    Say(AllOrNothing(*object, [&](Object_NURBS& net) {
        net.Recalc = true;
        // Where a change of degree alone can't keep the shape, whatever the reason, the interpolation tries.
        if (ChangeOrders(net, orders) && net.Length == counts && old.IsKeptBy(net)) return Done;

        for (Direction dir : Directions) net.Order(dir, orders[dir]);
        const EditResult interpolated =
            NURBS::Perform(OpGlobalInterp, {&net, object}, {counts[DirU], counts[DirV], param});
        if (!interpolated) return interpolated;
        Steady(net, *object, old);
        return old.IsOutgrownBy(net) ? Refuse("with these settings the shape would fly apart") : Done;
    }));
}
