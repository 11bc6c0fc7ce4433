// Knot vectors: basis functions, parameters for interpolation, merging (knot.cpp), and the insertion of
// knots into an object (refinement.cpp).
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "core/model/object_nurbs.h"
#include "core/nurbs/refusal.h"

/// Knots passed in are in ascending order. The domain of `count` points of degree p is knots[p] to
/// knots[count].
class NURBS_Knot {
public:
    using Values = std::vector<double>;

    /// The span that holds `u`, or the nearest one of the domain (The NURBS Book, A2.1). It is not empty
    /// unless the whole domain is.
    static int FindSpan(int count, int p, double u, const Values& knots);
    /// Writes the p + 1 basis values that are not zero in a span (A2.2).
    static void BasisFuns(int span, double u, int p, const Values& knots, double* basis);

    /// Parameters from 0 to 1 for points to be interpolated; none if the points all but coincide.
    static std::optional<Values> Universal(std::span<const Point3d> points);
    static std::optional<Values> Chord(std::span<const Point3d> points);
    static std::optional<Values> Centripetal(std::span<const Point3d> points);
    /// Clamped knots for a curve of degree `p` through points at these parameters (eq. 9.8).
    static Values Average(int p, const Values& parameters);

    /// Every value of either vector, as often as the one that has it more often.
    static Values MergeKnotVectors(const Values& a, const Values& b);
    /// The values of `merged` that `knots` lacks.
    static Values Difference(const Values& knots, const Values& merged);
    /// Shifts and scales the values so that they run from 0 to exactly `last`.
    static void Scale(Values& knots, double last);

    // These keep the shape of a net whose weights are 1, and make all weights 1. If one returns false it has
    // said why and changed nothing.

    /// Inserts knots, which lie inside the domain, into a clamped direction (A5.4).
    static EditResult Refine(Object_NURBS* object, const Values& inserted, Direction dir);
    /// Halves every span in both directions. A periodic direction stays periodic.
    static EditResult Subdivide(Object_NURBS* object);
    /// Makes a direction open and clamped, with no knot repeated more often than the order.
    static EditResult Clamp(Object_NURBS* object, Direction dir);
    /// Replaces the knots of a direction by `tau`, which has all the old ones inside its domain (the Oslo
    /// algorithm of Cohen, Lyche and Riesenfeld).
    static EditResult _Insert(Object_NURBS* object, Direction dir, const Values& tau);
};
