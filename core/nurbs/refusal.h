// The limits of the shape operations, and the answer of an edit that can't be done.
#pragma once

#include <cstdint>
#include <cstdio>
#include <optional>
#include <utility>

#include "core/model/object_nurbs.h"

constexpr int MaxControlPoints = 1 << 20;

/// What an edit answers: that it was done, or why it changed nothing. The caller tells the user with Say, or
/// drops the reason, saying so with a cast to void, when it has another way to its goal.
struct [[nodiscard]] EditResult {
    const char* Reason = nullptr;  ///< Null if the edit was done.

    constexpr explicit operator bool() const { return Reason == nullptr; }
};

inline constexpr EditResult Done;

/// The answer of an edit that changes nothing, for this reason.
constexpr EditResult Refuse(const char* reason) { return {reason}; }

/// Tells the user why nothing has changed, if the edit was refused. Returns whether it was done.
inline bool Say(EditResult result) {
    if (!result) std::fprintf(stderr, "Nothing changed: %s.\n", result.Reason);
    return bool(result);
}

/// A result, or the reason why there is none.
template <class T>
class Refusable {
public:
    Refusable(T value) : Value(std::move(value)) {}
    Refusable(EditResult refusal) : Refusal(refusal) {}

    explicit operator bool() const { return Value.has_value(); }
    T& operator*() { return *Value; }
    T* operator->() { return &*Value; }

    EditResult Refusal;  ///< Done if there is a result.

private:
    std::optional<T> Value;
};

/// Refuses a net of too many points.
inline EditResult NetFits(std::int64_t rows, std::int64_t columns) {
    return rows * columns <= MaxControlPoints
               ? Done
               : Refuse("the result would have more than 1048576 control points");
}

/// Runs an edit of several steps on a copy, which replaces the object only if `edit` is done.
template <class Edit>
EditResult AllOrNothing(Object_NURBS& object, Edit edit) {
    Object_NURBS copy = object;
    if (const EditResult done = edit(copy); !done) return done;
    object = copy;
    return Done;
}
