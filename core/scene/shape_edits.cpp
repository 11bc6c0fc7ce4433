// The scene manager's operations that reshape a net or derive a new one.
#include <algorithm>
#include <array>
#include <vector>

#include "core/math/bounding_box.h"
#include "core/model/grid_line.h"
#include "core/nurbs/nurbs.h"
#include "core/nurbs/refusal.h"
#include "core/scene/object_manager.h"

namespace {

/// The boundary line whose points, and no others, are selected. On a curve, whose lines coincide, the order
/// of the tests decides: all its points are its last column, so extruding them makes a strip.
Refusable<BoundaryEdge> SelectedBoundary(const Object_NURBS& object) {
    const auto selected = std::ranges::count(object.ACT, true);
    for (BoundaryEdge edge : {EdgeLastColumn, EdgeFirstColumn, EdgeFirstRow, EdgeLastRow}) {
        const GridLine line = EdgeLine(object.Length, edge);
        int onLine = 0;
        for (int k = 0; k < line.Count; ++k) onLine += object.ACT[line[k]];
        if (onLine == line.Count && onLine == selected) return edge;
    }
    return Refuse("the selected points must be one whole boundary row or column, and nothing else");
}

/// The boundary line that Extrude doubles, or why it can't.
Refusable<BoundaryEdge> Extrusion(const Object_NURBS& object) {
    Refusable<BoundaryEdge> edge = SelectedBoundary(object);
    if (!edge) return edge;
    if (const EditResult fits = NetFits(object.Length[Along(*edge)], object.Length[Across(*edge)] + 1); !fits)
        return fits;
    return edge;
}

/// The boundary line that DeExtrude removes, or why it can't.
Refusable<BoundaryEdge> Removal(const Object_NURBS& object) {
    Refusable<BoundaryEdge> edge = SelectedBoundary(object);
    if (edge && object.Length[Across(*edge)] == 1)
        return Refuse("the only row or column of a net can't be removed");
    return edge;
}

constexpr EditResult NoSuchObject = Refuse("there is no such object");

/// The two objects whose flagged edges a blend joins, in the list's order, or why there are none.
Refusable<std::array<int, 2>> BlendSources(const Object_List& list) {
    std::vector<int> sources;
    for (const Object_NURBS& object : list)
        sources.insert(sources.end(), std::ranges::count(object.Edge, true), object.ID);
    if (sources.size() != 2 || sources[0] == sources[1])
        return Refuse("a blend needs two flagged edges, one on each of two objects");
    return std::array{sources[0], sources[1]};
}

/// Moves the boundary at `edge` out by one line, a copy of the old one (+1), or in by one line (-1). Every
/// point keeps its weight, none stays selected, and the knots are due to be generated again.
void MoveBoundary(Object_NURBS& object, BoundaryEdge edge, int lines) {
    const Object_NURBS old = object;
    GridSize size = old.Length;
    size[Across(edge)] += lines;
    object.SetLength(size[DirU], size[DirV]);

    for (int inset = 0; inset < size[Across(edge)]; ++inset) {
        const GridLine from = EdgeLine(old.Length, edge, std::max(inset - lines, 0));
        const GridLine to = EdgeLine(size, edge, inset);
        for (int k = 0; k < to.Count; ++k) {
            object.CtlPts[to[k]] = old.CtlPts[from[k]];
            object.Weights[to[k]] = old.Weights[from[k]];
        }
    }
    std::ranges::fill(object.ACT, false);
    object.RecalculateKnotVector(true);
    object.Recalc = true;
}

}  // namespace

EditResult Object_Manager::CanExtrude(int id) const {
    const Object_NURBS* object = Find(id);
    return object ? Extrusion(*object).Refusal : NoSuchObject;
}

EditResult Object_Manager::CanDeExtrude(int id) const {
    const Object_NURBS* object = Find(id);
    return object ? Removal(*object).Refusal : NoSuchObject;
}

bool Object_Manager::Extrude(int id) {
    Object_NURBS* object = Find(id);
    if (!object) return false;
    Refusable<BoundaryEdge> edge = Extrusion(*object);
    if (!edge) return Say(edge.Refusal);

    MoveBoundary(*object, *edge, +1);
    for (double& weight : object->Weights) weight = float(weight);
    const GridLine outermost = EdgeLine(object->Length, *edge);
    for (int k = 0; k < outermost.Count; ++k) object->ACT[outermost[k]] = true;
    return true;
}

bool Object_Manager::DeExtrude(int id) {
    Object_NURBS* object = Find(id);
    if (!object) return false;
    Refusable<BoundaryEdge> edge = Removal(*object);
    if (!edge) return Say(edge.Refusal);
    const Direction across = Across(*edge);

    MoveBoundary(*object, *edge, -1);
    if (object->Order(across) > 2) object->Order(across, object->Order(across) - 1);
    return true;
}

void Object_Manager::MirrorObject(int id, Axis axis) {
    Object_NURBS* object = Find(id);
    if (!object) return;
    for (Point3d& p : object->CtlPts) p[axis] = -p[axis];
    object->Recalc = true;
}

void Object_Manager::CenterCOR(int id) {
    Object_NURBS* object = Find(id);
    if (!object) return;
    object->COR = BoundingBox(object->CtlPts).Center();
    ReCalcTssPts(id);
}

void Object_Manager::CenterPoints(int id) {
    Object_NURBS* object = Find(id);
    if (!object) return;
    const Point3d center = BoundingBox(object->CtlPts).Center();
    for (Point3d& p : object->CtlPts) p -= center;
    ReCalcTssPts(id);
}

void Object_Manager::Subdivide(int id) {
    if (Object_NURBS* object = Evaluated(id); object && Say(NURBS::Perform(OpKnotSubdivide, {object})))
        ReCalcTssPts(id);
}

void Object_Manager::Loft(int vOrder) {
    constexpr int FewestSections = 3, LowestOrder = 2;
    const std::vector<int> sections = Selection();
    const int count = std::ssize(sections);
    if (count < FewestSections) return void(Say(TooFewSections));
    // Order 1 would make the sections separate flat rings, which a 3DM file can't hold.
    if (vOrder < LowestOrder)
        return void(Say(Refuse("the degree of a loft across its curves must be 1 or more")));

    std::vector<Object_NURBS*> objects{&CurrentList->Push()};
    const int result = CurrentList->GetNewObjectID();
    for (int id : sections) objects.push_back(Evaluated(id));
    if (!Say(NURBS::Perform(OpLoft, objects, {std::min(vOrder, count)}))) return Delete(result);

    for (int id : sections) Delete(id);
    Active(result, true);
    CurrentID = result;
}

EditResult Object_Manager::CanBlend() const { return BlendSources(*CurrentList).Refusal; }

void Object_Manager::Blend(bool twist) {
    Refusable<std::array<int, 2>> sources = BlendSources(*CurrentList);
    if (!sources) return void(Say(sources.Refusal));

    const auto [from, to] = *sources;
    Object_NURBS& result = CurrentList->Push();
    if (!Say(NURBS::Perform(OpBlend, {Evaluated(from), Evaluated(to), &result}, {twist})))
        return Delete(result.ID);
    Active(result.ID, true);
    for (Object_NURBS& object : *CurrentList) object.Edge = {};
}
