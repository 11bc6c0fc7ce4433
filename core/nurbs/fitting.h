// Rebuilding an object with new control-point counts by fitting a net to samples of it.
#pragma once

#include <vector>

#include "core/model/object_nurbs.h"
#include "core/nurbs/refusal.h"

/// How the points to be interpolated are spaced in parameter.
enum Parameterisation { ParamChord, ParamCentripetal, ParamUniversal };

class NURBS_Fitting {
public:
    /// Samples along a net for each of its control points, where a fit or a judge of one needs more than its
    /// points: enough to catch a net that swings out between two of them.
    static constexpr int SamplesPerPoint = 4;

    /// Takes nu x nv samples of `shape`, which may be the object itself, and interpolates them in the
    /// object's orders, columns first. The result is open and non-rational, with uniform knots. Refused if a
    /// count is below its order or the counts are too large.
    static EditResult GlobalInterp(Object_NURBS* object, const Object_NURBS* shape, int nu, int nv,
                                   Parameterisation param);

    /// Moves the control points of such a result to where it is nearest to `shape` as a whole. Unlike an
    /// interpolation, this can't swing out between the samples.
    static EditResult Approximate(Object_NURBS* object, const Object_NURBS* shape);

    /// Replaces the points `q` by the control points of the curve of degree `p` through them, and `knots` by
    /// its knots (The NURBS Book, A9.1). Points that no such curve passes through are left as they are.
    static void GlobalInterpCurve(std::vector<Point3d>& q, int p, std::vector<double>& knots,
                                  Parameterisation param);
};
