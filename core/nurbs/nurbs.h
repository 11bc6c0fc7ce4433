// The one way into the NURBS algorithms from the scene manager and the primitives.
#pragma once

#include <vector>

#include "core/model/object_nurbs.h"
#include "core/nurbs/refusal.h"

/// Each with the objects that it takes, then its arguments.
enum NurbsOperation : unsigned char {
    OpGenerateSurface = 0,     ///< object
    OpGenerateKnotVector = 1,  ///< object
    OpGenerateCyclic = 2,      ///< object
    OpKnotSubdivide = 12,      ///< object
    OpDegreeElevate = 20,      ///< object; du, dv
    OpDegreeReduce = 21,       ///< object; du, dv
    OpLoft = 30,               ///< result, sections...; v order
    OpBlend = 31,              ///< first source, second source, result; twist
    OpGlobalInterp = 40,  ///< object, and the shape to sample if that is another; nu, nv, Parameterisation
};

class NURBS {
public:
    /// An operation that is refused changes nothing.
    static EditResult Perform(NurbsOperation operation, const std::vector<Object_NURBS*>& objects,
                              const std::vector<int>& arguments = {});
};
