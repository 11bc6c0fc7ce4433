/*
 * Fills an object's world arrays from its local ones through Object_WC::ToWorld. The results are
 * stored, so they go stale when COR, SIZ, MRM or the local points change.
 */
#include "core/model/object_wc.h"

namespace {

void Transform(const Object_Base& object, const std::vector<Point3d>& local, std::vector<Point3d>& world) {
    world.resize(local.size());
    std::ranges::transform(local, world.begin(), [&](Point3d p) { return Object_WC::ToWorld(object, p); });
}

}  // namespace

void Object_WC::CtlPts(Object_Base* object) { Transform(*object, object->CtlPts, object->WCCtlPts); }

void Object_WC::TssPts(Object_Base* object) { Transform(*object, object->TssPts, object->WCTssPts); }

void Object_WC::AllPts(Object_Base* object) {
    CtlPts(object);
    TssPts(object);
}
