/*
 * Makes new surfaces from existing objects: Loft sets curves side by side as the columns of a net,
 * and Blend bridges two flagged edges. Both work on Profile copies in world coordinates, and
 * MakeCompatible gives these one order and knot vector, so that points with the same index
 * correspond. The sources stay unchanged, and a refusal comes before the result is touched.
 */
#include "core/nurbs/construct.h"

#include <algorithm>

#include "core/math/plexara_math.h"
#include "core/model/grid_line.h"
#include "core/model/object_wc.h"
#include "core/nurbs/degree.h"
#include "core/nurbs/generate.h"
#include "core/nurbs/knot.h"

namespace {

/// A working copy of a source, in world coordinates, and the direction in which it meets the others.
struct Profile {
    Object_NURBS Net;
    Direction Dir;

    Profile(const Object_NURBS& source, Direction dir) : Dir(dir) {
        NURBS_Generate::Duplicate(&Net, &source);
        Object_WC::CtlPts(&Net);
        // The points now lie in the world, so the transform must not be applied to Net again.
        Net.CtlPts = Net.WCCtlPts;
    }
    NURBS_Knot::Values& Knots() { return Net.KnotVector(Dir); }
};

/// Clamps a direction and raises it to `order`.
EditResult Raise(Object_NURBS& net, Direction dir, int order) {
    // Must not be negative, so the callers pass the largest order involved.
    const int t = order - net.Order(dir);
    if (const EditResult clamped = NURBS_Knot::Clamp(&net, dir); !clamped) return clamped;
    return NURBS_Degree::Elevate(&net, dir == DirU ? t : 0, dir == DirV ? t : 0);
}

/// Gives all profiles one order, one knot vector and so one count, without changing their shapes.
EditResult MakeCompatible(std::span<Profile> profiles) {
    int order = 1;
    for (const Profile& profile : profiles) order = std::max(order, profile.Net.Order(profile.Dir));

    double range = 0;
    for (Profile& profile : profiles) {
        if (const EditResult raised = Raise(profile.Net, profile.Dir, order); !raised) return raised;
        range = std::max(range, profile.Knots().back() - profile.Knots().front());
    }
    range = std::min<double>(range, std::numeric_limits<float>::max());  // what a scene file can give back

    NURBS_Knot::Values merged;
    for (Profile& profile : profiles) {
        // A common range makes the knots comparable: spans of 1 and 4 both become 4.
        NURBS_Knot::Scale(profile.Knots(), range);
        merged = NURBS_Knot::MergeKnotVectors(merged, profile.Knots());
    }
    // This takes a second pass, because `merged` is complete only after the last profile. Each net
    // gets just the knots it lacks, and equal knots and orders then mean equal counts.
    for (Profile& profile : profiles) {
        const NURBS_Knot::Values missing = NURBS_Knot::Difference(profile.Knots(), merged);
        if (const EditResult refined = NURBS_Knot::Refine(&profile.Net, missing, profile.Dir); !refined)
            return refined;
    }
    return Done;
}

BoundaryEdge FlaggedEdge(const Object_NURBS& object) {
    // At least one edge must be flagged: with none the cast gives 4, which names no edge. Of
    // several, the first counts.
    return BoundaryEdge(std::ranges::find(object.Edge, true) - object.Edge.begin());
}

double SmallestDistance(std::span<const Point3d> a, std::span<const Point3d> b) {
    constexpr double Far = 999999;
    // Comparing squares leaves a single root to take at the end. Without any points the result is
    // Far.
    double smallestSquare = PlexaraMath::Sq(Far);
    for (const Point3d& p : a)
        for (const Point3d& q : b) smallestSquare = std::min(smallestSquare, Dot(p - q, p - q));
    return std::sqrt(smallestSquare);
}

/// `rows` rows of points that start on an edge and step out along its cross tangents, the longest by `reach`.
std::vector<std::vector<Point3d>> RowsFromEdge(const Object_NURBS& net, BoundaryEdge edge, int rows,
                                               double reach) {
    // Needs two lines of points across the edge and `rows` of at least 2. Blend ensures both by
    // raising the order across to 2 or more.
    const GridLine outer = EdgeLine(net.Length, edge), inner = EdgeLine(net.Length, edge, 1);
    const auto tangent = [&](int k) { return net.CtlPts[outer[k]] - net.CtlPts[inner[k]]; };

    // Shorter tangents are rounding errors, as across a curve, and point nowhere in particular.
    constexpr double ShortestTangent = 1e-6;
    double longest = 0, size = 0;
    for (int k = 0; k < outer.Count; ++k) {
        longest = std::max(longest, Norm(tangent(k)));
        size = std::max(size, Norm(net.CtlPts[outer[k]]));
    }
    // The strict comparison also rules out a division by 0. With a reach of 5 and a longest
    // tangent of 2, a tangent of length 1 steps out 2.5. A scale of 0 leaves all rows on the edge.
    const double scale = longest > ShortestTangent * size ? reach / longest : 0;

    std::vector<std::vector<Point3d>> result(rows);
    for (int t = 0; t < rows; ++t)
        for (int k = 0; k < outer.Count; ++k)
            result[t].push_back(net.CtlPts[outer[k]] + double(t) / (rows - 1) * scale * tangent(k));
    return result;
}

}  // namespace

// `sections` must not be empty, since the first profile gives the result its row count, order and
// knots.
EditResult NURBS_Construct::Loft(Object_NURBS* result, std::span<Object_NURBS* const> sections, int vOrder) {
    if (!std::ranges::all_of(sections, &Object_NURBS::IsCurve))
        return Refuse("only curves can be lofted, and a surface is among the selected objects");

    std::vector<Profile> profiles;
    for (const Object_NURBS* section : sections)
        profiles.emplace_back(*section, section->Length[DirU] == 1 ? DirV : DirU);
    if (const EditResult compatible = MakeCompatible(profiles); !compatible) return compatible;

    Profile& first = profiles.front();
    const int rows = first.Net.Length[first.Dir], columns = std::ssize(profiles);
    if (const EditResult fits = NetFits(rows, columns); !fits) return fits;

    // The orders come before SetLength, which sizes the knot vectors from them.
    result->Orders = {first.Net.Order(first.Dir), vOrder};
    result->SetLength(rows, columns);
    NURBS_Generate::KnotVector(result);
    NURBS_Knot::Scale(result->KnotVector(DirV), 1);
    // Set after the generation, so that the knots shared by the sections replace the generated
    // ones.
    result->KnotVector(DirU) = first.Knots();
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j < columns; ++j) result->CtlPts[i * columns + j] = profiles[j].Net.CtlPts[i];
    return Done;
}

EditResult NURBS_Construct::Blend(const Object_NURBS* a, const Object_NURBS* b, Object_NURBS* result,
                                  bool twist) {
    const BoundaryEdge edgeA = FlaggedEdge(*a), edgeB = FlaggedEdge(*b);
    std::array profiles{Profile(*a, Along(edgeA)), Profile(*b, Along(edgeB))};
    Object_NURBS &netA = profiles[0].Net, &netB = profiles[1].Net;

    // Raising gives even a curve an inner line, on top of its edge.
    const int across = std::max({netA.Order(Across(edgeA)), netB.Order(Across(edgeB)), 2});
    for (auto [net, edge] : {std::pair{&netA, edgeA}, {&netB, edgeB}})
        if (const EditResult raised = Raise(*net, Across(edge), across); !raised) return raised;
    // Two edges of a single point have nothing to match along them, and their counts are equal
    // already.
    const bool joinsCurveEnds = netA.Length[Along(edgeA)] == 1 && netB.Length[Along(edgeB)] == 1;
    if (const EditResult compatible = joinsCurveEnds ? Done : MakeCompatible(profiles); !compatible)
        return compatible;

    const int columns = netA.Length[Along(edgeA)];
    if (const EditResult fits = NetFits(2 * across, columns); !fits) return fits;
    // The larger order is still needed here, since joined curve ends skip MakeCompatible.
    result->Orders = {across, std::max(netA.Order(Along(edgeA)), netB.Order(Along(edgeB)))};
    result->SetLength(2 * across, columns);
    result->RecalculateKnotVector(true);

    // Each side steps out by at most half the smallest distance between control points: 5 each for
    // a gap of 10.
    const double reach = 0.5 * SmallestDistance(netA.CtlPts, netB.CtlPts);
    const auto rowsA = RowsFromEdge(netA, edgeA, across, reach),
               rowsB = RowsFromEdge(netB, edgeB, across, reach);
    for (int t = 0; t < across; ++t) {
        for (int k = 0; k < columns; ++k) {
            result->CtlPts[t * columns + k] = rowsA[t][k];
            // With 4 rows a side, A fills rows 0 to 3 and B rows 7 down to 4, which puts both
            // edges on the outside. A twist sends column 1 of 5 to column 3.
            result->CtlPts[(2 * across - 1 - t) * columns + (twist ? columns - 1 - k : k)] = rowsB[t][k];
        }
    }
    return Done;
}
