// World coordinates: world = MRM · (local scaled by SIZ) + COR.
//
// Besides objects, anything with a COR, a SIZ and an MRM is placed in the world this way: the running
// transform's record of the object that it moves, for one.
#pragma once

#include "core/model/object_base.h"

class Object_WC {
public:
    template <class Placed>
    static Point3d ToWorld(const Placed& placed, Point3d local) {
        return WithinFloatRange(placed.MRM * Scaled(local, placed.SIZ) + placed.COR);
    }

    static void CtlPts(Object_Base* object);
    static void TssPts(Object_Base* object);
    static void AllPts(Object_Base* object);
};

/// The way back from the world to local coordinates. The rotation is inverted once, for any number of points.
class WorldToLocal {
public:
    template <class Placed>
    explicit WorldToLocal(const Placed& placed)
        : Position(placed.COR), Scale(placed.SIZ), Unrotate(VertexOps::InvertMatrix(placed.MRM)) {}

    /// The local point that lies at `world`. Along an axis of scale 0 the object is flat, and its points
    /// can't leave that plane: there `local` keeps its coordinate, and the rest of the way is taken.
    Point3d operator()(Point3d world, Point3d local) const {
        const Point3d scaled = Unrotate * (world - Position);
        for (Axis axis : {AxisX, AxisY, AxisZ})
            if (Scale[axis] != 0) local[axis] = scaled[axis] / Scale[axis];
        return local;
    }

private:
    Point3d Position, Scale;
    Matrix4 Unrotate;
};
