// One row or column of a net, seen as a curve. The algorithms are written for a line and applied to a
// surface line by line. They treat points as plain 3-D points, so a surface loses its weights to them.
#pragma once

#include <functional>
#include <vector>

#include "core/model/object_nurbs.h"
#include "core/nurbs/refusal.h"

struct Line {
    std::vector<Point3d> Points;
    std::vector<double> Knots;

    int Order() const { return Knots.size() - Points.size(); }
};

/// A change of one line, or why it can't be made.
using LineMap = std::function<Refusable<Line>(const Line&)>;

/// The knots of a direction in ascending order. They are stored as they were typed.
std::vector<double> SortedKnots(const Object_NURBS& object, Direction dir);

/// Replaces every line along `dir` by its image; all images must have the same knots. Weights become 1.
/// Changes nothing if a line has no image, or the result is too large or not finite.
EditResult MapLines(Object_NURBS& object, Direction dir, const LineMap& map);

/// Applies `map` to each unbroken piece of a clamped line, and joins the images. A line is broken wherever an
/// inner knot is repeated as often as the order, a case that the textbook algorithms leave out.
Refusable<Line> MapPieces(const Line& line, const LineMap& map);
