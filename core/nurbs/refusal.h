// The limits of the shape operations, and how one that can't be done ends.
#pragma once

#include <cstdint>
#include <cstdio>

#include "core/model/object_nurbs.h"

constexpr int MaxControlPoints = 1 << 20;

/// While one lives, refusals are kept from the user, because the caller has another way to its goal.
class TentativeEdit {
public:
    static inline int Running = 0;

    TentativeEdit() { ++Running; }
    ~TentativeEdit() { --Running; }
    TentativeEdit(const TentativeEdit&) = delete;
    TentativeEdit& operator=(const TentativeEdit&) = delete;
};

/// Tells the user why nothing has changed. Returns false, for the caller to pass on.
inline bool Refuse(const char* reason) {
    if (!TentativeEdit::Running) std::fprintf(stderr, "Nothing changed: %s.\n", reason);
    return false;
}

/// Refuses a net of too many points.
inline bool NetFits(std::int64_t rows, std::int64_t columns) {
    return rows * columns <= MaxControlPoints ||
           Refuse("the result would have more than 1048576 control points");
}

/// Runs an edit of several steps on a copy, which replaces the object only if `edit` returns true.
template <class Edit>
bool AllOrNothing(Object_NURBS& object, Edit edit) {
    Object_NURBS copy = object;
    if (!edit(copy)) return false;
    object = copy;
    return true;
}
