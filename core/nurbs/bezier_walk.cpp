/*
 * Splits a clamped line into Bezier segments by repeated knot insertion, and prepares an object's
 * knots for a change of degree. Each call of Next starts from the points that the previous split
 * left over and fills up with source points.
 */
#include "core/nurbs/bezier_walk.h"

#include "core/nurbs/knot.h"

// The walk refers to `line`, which must outlive it. A clamped start has Degree + 1 equal knots,
// the last of them at index Degree.
BezierWalk::BezierWalk(const Line& line) : Source(line), Degree(line.Order() - 1), EndIndex(Degree) {}

bool BezierWalk::Next() {
    const std::vector<double>& knots = Source.Knots;
    const int lastKnot = std::ssize(knots) - 1;
    if (EndIndex == lastKnot) return false;

    StartIndex = EndIndex++;
    while (EndIndex < lastKnot && knots[EndIndex] == knots[EndIndex + 1]) ++EndIndex;
    Start = knots[StartIndex];
    End = knots[EndIndex];
    StartInsertions = EndInsertions;
    // A cubic with a single knot at End needs 3 - 1 = 2 insertions. The clamped end has Degree + 1
    // equal knots, which gives -1.
    EndInsertions = Degree - (EndIndex - StartIndex);

    Points = NextPoints;
    for (int i = std::ssize(Points); i <= Degree; ++i)
        Points.push_back(Source.Points[StartIndex - Degree + i]);
    InsertEnd();
    return true;
}

void BezierWalk::InsertEnd() {
    const int multiplicity = EndIndex - StartIndex;
    NextPoints.resize(std::max(EndInsertions, 0));
    for (int j = 1; j <= EndInsertions; ++j) {
        // Downwards, because each point is blended with the still unchanged one before it.
        for (int k = Degree; k >= multiplicity + j; --k) {
            // The knot in the divisor lies beyond End, so alpha is between 0 and 1: for knots 0, 1
            // and 2 it is 1/2.
            const float alpha = (End - Start) / (float(Source.Knots[StartIndex + k - j + 1]) - Start);
            Points[k] = alpha * Points[k] + (1.0 - alpha) * Points[k - 1];
        }
        NextPoints[EndInsertions - j] = Points[Degree];
    }
}

EditResult ChangeDegree(Object_NURBS& object, Direction dir, const LineMap& change) {
    // Rounding comes first, since it can make neighbouring knots equal.
    for (double& knot : object.KnotVector(dir)) knot = float(knot);
    if (const EditResult clamped = NURBS_Knot::Clamp(&object, dir); !clamped) return clamped;
    return MapLines(object, dir, [&](const Line& line) { return MapPieces(line, change); });
}
