// From what is edited to what is drawn. Edits only mark an object, so many of them cost one evaluation.
#include <algorithm>

#include "core/model/object_wc.h"
#include "core/nurbs/nurbs.h"
#include "core/scene/normals.h"
#include "core/scene/object_manager.h"

namespace {

void CalculateNormals(Object_NURBS& object, bool smooth) {
    // Closure is judged on the local grid, so that scaling an object doesn't open or close it.
    Object_Normals::CalculateTriNormals(object.WCTssPts, object.Normals, object.Tess, smooth,
                                        IsClosed(DirU, object.Tess, object.TssPts),
                                        IsClosed(DirV, object.Tess, object.TssPts));
}

void PlaceInWorld(Object_NURBS& object, bool smooth) {
    Object_WC::AllPts(&object);
    CalculateNormals(object, smooth);
}

}  // namespace

void Object_Manager::ReCalcTssPts(int id) {
    Object_NURBS* object = Find(id);
    if (!object) return;
    object->Recalc = false;
    // Generating is never refused.
    if (object->RecalculateKnotVector()) {
        (void)NURBS::Perform(OpGenerateKnotVector, {object});
        object->RecalculateKnotVector(false);
    }
    (void)NURBS::Perform(OpGenerateSurface, {object});
    PlaceInWorld(*object, SmoothShading);
}

Object_NURBS* Object_Manager::Evaluated(int id) {
    if (Read(id, &Object_NURBS::Recalc)) ReCalcTssPts(id);
    return Find(id);
}

void Object_Manager::ReCalcMarked() {
    for (const Object_NURBS& object : *CurrentList) Evaluated(object.ID);
}

void Object_Manager::ReCalcWCTssPts(int id) {
    Object_NURBS* object = Find(id);
    if (!object) return;
    if (object->Recalc) return ReCalcTssPts(id);
    PlaceInWorld(*object, SmoothShading);
}

void Object_Manager::Smooth(bool on) {
    SmoothShading = on;
    // A marked object may have no grid yet; its evaluation brings the normals.
    for (Object_NURBS& object : *CurrentList)
        if (!object.Recalc) CalculateNormals(object, on);
}

void Object_Manager::ChangeTess(int n) {
    n = std::clamp(n, 2, MaxTess);
    for (Object_NURBS& object : *CurrentList) {
        object.Tess = {n, n};
        object.Recalc = true;
    }
}
