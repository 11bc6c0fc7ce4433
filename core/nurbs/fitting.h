// Rebuilding an object with new control-point counts by global interpolation.
#pragma once

#include <vector>

#include "core/model/object_nurbs.h"

/// How the points to be interpolated are spaced in parameter.
enum Parameterisation { ParamChord, ParamCentripetal, ParamUniversal };

class NURBS_Fitting {
public:
    /// Samples the object at nu x nv points and interpolates them, columns first. The result is open,
    /// non-rational and due for uniform knots. A count below its order leaves the object as it is.
    /// Returns false, having said why, if the counts are too large.
    static bool GlobalInterp(Object_NURBS* object, int nu, int nv, Parameterisation param);

    /// Replaces the points `q` by the control points of the curve of degree `p` through them, and `knots` by
    /// its knots (The NURBS Book, A9.1). Points that no such curve passes through are left as they are.
    static void GlobalInterpCurve(std::vector<Point3d>& q, int p, std::vector<double>& knots,
                                  Parameterisation param);
};
