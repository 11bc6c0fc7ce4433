/*
 * Resizes the arrays that hold one entry per control point together.
 */
#include "core/model/object_base.h"

void Object_Base::iSetLength(int u, int v) {
    // PointCount reads Length, so this comes first.
    Length = {u, v};
    CtlPts.resize(PointCount());
    WCCtlPts.resize(PointCount());
    ACT.resize(PointCount());
}
