// What degree elevation and reduction share: both take a line apart into its Bezier segments, change the
// degree of each, and remove the knots between them again. The names are those of The NURBS Book.
#pragma once

#include <vector>

#include "core/nurbs/line.h"

/// Visits the Bezier segments of an unbroken, clamped line in order, splitting each off as it gets there.
class BezierWalk {
public:
    explicit BezierWalk(const Line& line);

    /// Moves to the next segment; false after the last.
    bool Next();

    std::vector<Point3d> Points;  ///< The control points of the segment.
    float Start = 0, End = 0;     ///< The knots between which it lies.
    int StartIndex = 0;           ///< The index of the last knot equal to Start.
    /// How often Start and End were inserted to split the segment off; -1 at an end of the line.
    int StartInsertions = -1, EndInsertions = -1;

    bool IsFirst() const { return StartIndex == Degree; }
    /// The first point of the changed segment that is left once Start has been removed again.
    int FirstKept() const { return StartInsertions > 0 ? (StartInsertions + 2) / 2 : 1; }

private:
    void InsertEnd();

    const Line& Source;
    int Degree;
    int EndIndex;
    std::vector<Point3d> NextPoints;  ///< The leading points of the next segment, which the split gives too.
};

/// Applies `change` to the unbroken pieces of every line along `dir`, once the direction is clamped and its
/// knots are in single precision.
EditResult ChangeDegree(Object_NURBS& object, Direction dir, const LineMap& change);
