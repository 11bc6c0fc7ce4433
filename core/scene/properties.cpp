// The scene manager's access to counts, orders, knots, names and flags.
#include "core/scene/object_manager.h"

// For an unknown id, Read returns a zeroed pair, so indexing it is valid and gives 0.
int Object_Manager::Length(int id, Direction dir) const { return Read(id, &Object_NURBS::Length)[dir]; }

void Object_Manager::Length(int id, Direction dir, int count) {
    Object_NURBS* object = Find(id);
    if (!object) return;
    // SetLength takes both counts, so the other one is carried over: a 4 x 5 net given 7 along
    // DirV becomes 4 x 7.
    GridSize size = object->Length;
    size[dir] = count;
    object->SetLength(size[DirU], size[DirV]);
}

int Object_Manager::Order(int id, Direction dir) const { return Read(id, &Object_NURBS::Orders)[dir]; }

void Object_Manager::ChangeOrder(int id, int order, Direction dir) {
    Object_NURBS* object = Find(id);
    if (!object || order < 1) return;
    object->Order(dir, order);
    // The length of a knot vector depends on the order, so the stored knots no longer fit. The
    // next evaluation generates new ones and clears this request.
    object->RecalculateKnotVector(true);
    object->Recalc = true;
}

double Object_Manager::Knot(int id, int index, Direction dir) const {
    const Object_NURBS* object = Find(id);
    return object ? object->Knots[dir][index] : 0;
}

void Object_Manager::Knot(int id, int index, Direction dir, float value) {
    // Storing a knot doesn't mark the object for evaluation. If generation is still requested, the
    // next evaluation replaces the value; ReCalcKnotVector with false prevents that.
    if (Object_NURBS* object = Find(id); object && std::isfinite(value)) object->Knots[dir][index] = value;
}

void Object_Manager::ReCalcKnotVector(int id, bool on) {
    // Sets the request only; it is acted on when the object is next evaluated.
    if (Object_NURBS* object = Find(id)) object->RecalculateKnotVector(on);
}

void Object_Manager::ChangeKnotType(int id, Direction dir, KnotKind type) {
    Object_NURBS* object = Find(id);
    if (!object) return;
    object->KnotType(dir, type);
    // The grid is left as it is until the object is evaluated, so several changes in a row cost
    // one evaluation.
    object->Recalc = true;
}

KnotKind Object_Manager::GetKnotType(int id, Direction dir) const {
    return Read(id, &Object_NURBS::KnotTypes)[dir];
}

void Object_Manager::Change(int id) {
    // This alone doesn't cause an evaluation, since Recalc stays as it was.
    if (Object_NURBS* object = Find(id)) object->TessSignature.reset();
}

int Object_Manager::GetTess(int id, Direction dir) const { return Read(id, &Object_NURBS::Tess)[dir]; }

void Object_Manager::UpdateName(int id, std::string_view name) {
    if (Object_NURBS* object = Find(id)) object->Name = HeldName(name);
}

std::string Object_Manager::GetName(int id) const { return Exists(id) ? Find(id)->Name : "None"; }

int Object_Manager::MaterialID(int id) const { return Read(id, &Object_NURBS::MaterialID); }

void Object_Manager::MaterialID(int id, int material) {
    if (Object_NURBS* object = Find(id)) object->MaterialID = material;
}

void Object_Manager::DeleteMaterial(int material) {
    // An id that the list doesn't hold ends here, and objects that carry it keep it.
    if (!Materials->Contains(material)) return;
    Materials->Remove(material);
    // Objects that used the material fall back to id 0.
    for (Object_NURBS& object : SceneList)
        if (object.MaterialID == material) object.MaterialID = 0;
}

bool Object_Manager::AxesShown(int id) const { return Read(id, &Object_NURBS::ShowAxes); }

void Object_Manager::AxesToggle(int id, bool on) {
    if (Object_NURBS* object = Find(id)) object->ShowAxes = on;
}

bool Object_Manager::Edge(int id, BoundaryEdge edge) const { return Read(id, &Object_NURBS::Edge)[edge]; }

void Object_Manager::Edge(int id, BoundaryEdge edge, bool on) {
    // A flag has no part in the shape, so no evaluation is due. DrawEdges shows the flagged edges,
    // and Blend takes its two edges from them.
    if (Object_NURBS* object = Find(id)) object->Edge[edge] = on;
}
