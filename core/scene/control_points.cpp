// The scene manager's access to control points, their selection and their weights.
#include <algorithm>

#include "core/model/object_wc.h"
#include "core/scene/object_manager.h"

namespace {

// A point with a NaN or infinite coordinate is dropped whole, leaving both the old position and
// Recalc as they were.
void Move(Object_NURBS& object, int index, Point3d local) {
    if (!IsFinite(local)) return;
    object.CtlPts[index] = local;
    object.Recalc = true;
}

}  // namespace

Point3d Object_Manager::CP(int id, int index) const {
    const Object_NURBS* object = Find(id);
    return object ? object->CtlPts[index] : Point3d{};
}

// Stores the point without raising Recalc, unlike the overload that takes world coordinates.
void Object_Manager::CP(int id, int index, Point3d local) {
    if (Object_NURBS* object = Find(id); object && IsFinite(local)) object->CtlPts[index] = local;
}

// Transforms the local point at the time of the call, whereas WCCP returns the stored WCCtlPts
// entry.
double Object_Manager::CP(int id, int index, Axis axis) const {
    const Object_NURBS* object = Find(id);
    return object ? Object_WC::ToWorld(*object, object->CtlPts[index])[axis] : 0;
}

void Object_Manager::CP(int id, int index, float x, float y, float z) {
    if (Object_NURBS* object = Find(id))
        Move(*object, index, WorldToLocal(*object)({x, y, z}, object->CtlPts[index]));
}

void Object_Manager::CPDelta(int id, float dx, float dy, float dz) {
    Object_NURBS* object = Find(id);
    if (!object) return;
    const WorldToLocal toLocal(*object);
    for (int index = 0; index < object->PointCount(); ++index) {
        if (!object->ACT[index]) continue;
        const Point3d local = object->CtlPts[index];
        // The shift is added in world space: a selected point at world (2, 0, 0) with dx = 1 is
        // converted back from (3, 0, 0).
        Move(*object, index, toLocal(Object_WC::ToWorld(*object, local) + Point3d{dx, dy, dz}, local));
    }
}

Point3d Object_Manager::WCCP(int id, int index) const {
    const Object_NURBS* object = Find(id);
    return object ? object->WCCtlPts[index] : Point3d{};
}

// The span views the object's own array, so it must not be used after that array is resized or
// destroyed.
std::span<const Point3d> Object_Manager::WCTssPts(int id) const {
    const Object_NURBS* object = Find(id);
    return object ? object->WCTssPts : std::span<const Point3d>();
}

// Adds the offset that UpdateVERT subtracts, so both need the same one: local x 2 with offset 5
// reads as 7, and writing 7 stores 2.
Point3d Object_Manager::GetVERT(int id, int index, Point3d offset) const {
    return Exists(id) ? CP(id, index) + offset : Point3d{};
}

Point3d Object_Manager::GetVERT(int id, int index) const { return GetVERT(id, index, GetCOR(id)); }

void Object_Manager::UpdateVERT(int id, int index, Point3d p, Point3d offset) {
    if (Object_NURBS* object = Find(id); object && index < object->PointCount())
        Move(*object, index, p - offset);
}

void Object_Manager::UpdateVERT(int id, int index, Point3d p) { UpdateVERT(id, index, p, GetCOR(id)); }

void Object_Manager::ActivateAllv(int id) {
    if (Object_NURBS* object = Find(id)) std::ranges::fill(object->ACT, true);
}

void Object_Manager::DeactivateAllv(int id) {
    if (Object_NURBS* object = Find(id)) std::ranges::fill(object->ACT, false);
}

void Object_Manager::UpdateACT(int id, int name, bool on) {
    // Names count from 1, so name 1 sets ACT[0].
    if (Object_NURBS* object = Find(id)) object->ACT[name - 1] = on;
}

bool Object_Manager::CheckACTv(int id, int index) const {
    const Object_NURBS* object = Find(id);
    return object && object->ACT[index];
}

bool Object_Manager::ActiveVertices(int id) const { return CPSel(id) > 0; }

int Object_Manager::CPSel(int id) const {
    const Object_NURBS* object = Find(id);
    // Only bytes equal to 1 match true, so ACT must hold nothing but 0 and 1.
    return object ? std::ranges::count(object->ACT, true) : 0;
}

// Gives the first selected index; 0 also stands for no selection or an unknown id, and
// ActiveVertices tells these apart.
int Object_Manager::CPSelID(int id) const {
    if (!ActiveVertices(id)) return 0;
    const std::vector<std::uint8_t>& selected = Find(id)->ACT;
    return std::ranges::find(selected, true) - selected.begin();
}

double Object_Manager::H(int id, int index) const {
    const Object_NURBS* object = Find(id);
    return object ? object->Weights[index] : 0;
}

void Object_Manager::H(int id, int index, float weight) {
    if (Object_NURBS* object = Find(id); object && std::isfinite(weight)) object->Weights[index] = weight;
}

void Object_Manager::ChangeWeight(int id, float weight) {
    Object_NURBS* object = Find(id);
    if (!object || !std::isfinite(weight)) return;
    for (int index = 0; index < object->PointCount(); ++index)
        if (object->ACT[index]) object->Weights[index] = weight;
    // Raised even if no point is selected, whereas H stores a weight without raising it.
    object->Recalc = true;
}
