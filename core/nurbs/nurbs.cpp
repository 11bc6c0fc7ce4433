/*
 * Turns an operation code into a call of the matching algorithm class, handing over the objects
 * and integer arguments by their position in the two lists.
 */
#include "core/nurbs/nurbs.h"

#include "core/nurbs/construct.h"
#include "core/nurbs/degree.h"
#include "core/nurbs/fitting.h"
#include "core/nurbs/generate.h"
#include "core/nurbs/knot.h"

EditResult NURBS::Perform(NurbsOperation operation, const std::vector<Object_NURBS*>& objects,
                          const std::vector<int>& arguments) {
    // The list must not be empty, or front() is undefined.
    Object_NURBS* object = objects.front();
    switch (operation) {
        // The generating cases leave the switch for the Done below; the others return the
        // algorithm's own answer, which may be a refusal.
        case OpGenerateSurface: NURBS_Generate::Surface(object); break;
        case OpGenerateKnotVector: NURBS_Generate::KnotVector(object); break;
        case OpGenerateCyclic: NURBS_Generate::Cyclic(object); break;
        case OpKnotSubdivide: return NURBS_Knot::Subdivide(object);
        case OpDegreeElevate: return NURBS_Degree::Elevate(object, arguments[0], arguments[1]);
        case OpDegreeReduce: return NURBS_Degree::Reduce(object, arguments[0], arguments[1]);
        case OpLoft: return NURBS_Construct::Loft(object, std::span(objects).subspan(1), arguments[0]);
        case OpBlend: return NURBS_Construct::Blend(object, objects[1], objects[2], arguments[0]);
        case OpGlobalInterp:
            // With a single object given, back() is that same object.
            return NURBS_Fitting::GlobalInterp(object, objects.back(), arguments[0], arguments[1],
                                               Parameterisation(arguments[2]));
    }
    return Done;
}
