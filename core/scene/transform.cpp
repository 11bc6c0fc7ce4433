// The scene manager's access to the position, scale and rotation of objects.
#include "core/scene/object_manager.h"

namespace {

/// False if there is no object or the value is not finite.
template <class Value>
bool Store(Object_NURBS* object, Value Object_Base::*field, const Value& value) {
    // The test comes before the write, so a refused value leaves the old one whole: a point with
    // one NaN coordinate changes none of the three.
    if (!object || !IsFinite(value)) return false;
    object->*field = value;
    return true;
}

// Recalc is raised only once the value is stored, so a refused one asks for no new evaluation.
void Update(Object_NURBS* object, Point3d Object_Base::*field, Point3d value) {
    if (Store(object, field, value)) object->Recalc = true;
}

}  // namespace

void Object_Manager::UpdateCOR(int id, float x, float y, float z) {
    Update(Find(id), &Object_Base::COR, {x, y, z});
}
// Leaves Recalc alone, unlike UpdateCOR, so the caller sees to the recalculation, as
// RunningTransform::Cancel does with one ReCalcTssPts after its last change.
void Object_Manager::COR(int id, Point3d position) { Store(Find(id), &Object_Base::COR, position); }
Point3d Object_Manager::GetCOR(int id) const { return Read(id, &Object_Base::COR); }
double Object_Manager::GetCOR(int id, Axis axis) const { return GetCOR(id)[axis]; }

void Object_Manager::UpdateSIZ(int id, float x, float y, float z) {
    Update(Find(id), &Object_Base::SIZ, {x, y, z});
}
void Object_Manager::SIZ(int id, Point3d scale) { Store(Find(id), &Object_Base::SIZ, scale); }
Point3d Object_Manager::GetSIZ(int id) const { return Read(id, &Object_Base::SIZ); }
float Object_Manager::GetSIZ(int id, Axis axis) const { return GetSIZ(id)[axis]; }

void Object_Manager::UpdateROT(int id, float x, float y, float z) {
    Update(Find(id), &Object_Base::ROT, {x, y, z});
    // UpdateMRM raises no flag itself; the Update above has done that for both.
    UpdateMRM(id, VertexOps::Euler2Matrix({x, y, z}));
}
void Object_Manager::ROT(int id, Point3d degrees) { Store(Find(id), &Object_Base::ROT, degrees); }
Point3d Object_Manager::GetROT(int id) const { return Read(id, &Object_Base::ROT); }
// Worked out from the matrix, not from the ROT field, so it also follows a rotation set through
// UpdateMRM alone.
float Object_Manager::GetROT(int id, Axis axis) const { return VertexOps::Matrix2Euler(GetMRM(id))[axis]; }

// Points into the object itself, so it must not outlive it.
const Matrix4* Object_Manager::MRM(int id) const { return Exists(id) ? &Find(id)->MRM : nullptr; }
Matrix4 Object_Manager::GetMRM(int id) const { return Exists(id) ? *MRM(id) : VertexOps::IdentMatrix(); }
void Object_Manager::UpdateMRM(int id, const Matrix4& rotation) {
    Store(Find(id), &Object_Base::MRM, rotation);
}
