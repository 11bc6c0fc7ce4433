// World coordinates: world = MRM · (local scaled by SIZ) + COR.
#pragma once

#include "core/model/object_base.h"

class Object_WC {
public:
    static Point3d ToWorld(const Object_Base& object, Point3d local) {
        return WithinFloatRange(object.MRM * Scaled(local, object.SIZ) + object.COR);
    }

    static void CtlPts(Object_Base* object);
    static void TssPts(Object_Base* object);
    static void AllPts(Object_Base* object);
};
