// Rebuilding an object with new control-point counts by global interpolation.
#pragma once

#include <vector>

#include "core/model/object_nurbs.h"

/// How the points to be interpolated are spaced in parameter.
enum Parameterisation { ParamChord, ParamCentripetal, ParamUniversal };

class NURBS_Fitting {
public:
    /// Takes nu x nv samples and interpolates them in the object's orders, columns first. The result is open,
    /// non-rational and due for uniform knots. A count below its order leaves the object as it is.
    /// Returns false, having said why, if the counts are too large. The samples come from `shape`, which may
    /// be the object itself.
    static bool GlobalInterp(Object_NURBS* object, const Object_NURBS* shape, int nu, int nv,
                             Parameterisation param);

    /// Replaces the points `q` by the control points of the curve of degree `p` through them, and `knots` by
    /// its knots (The NURBS Book, A9.1). Points that no such curve passes through are left as they are.
    static void GlobalInterpCurve(std::vector<Point3d>& q, int p, std::vector<double>& knots,
                                  Parameterisation param);
};
