// A caller that drops the answer of an edit without a word: the compiler must point it out.
#include "core/nurbs/refusal.h"

bool Edit(Object_NURBS& object) {
    AllOrNothing(object, [](Object_NURBS&) { return Refuse("a reason"); });
    return true;
}
