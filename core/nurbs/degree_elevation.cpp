// Degree elevation (The NURBS Book, A5.9).
#include "core/math/bounding_box.h"
#include "core/math/plexara_math.h"
#include "core/nurbs/bezier_walk.h"
#include "core/nurbs/degree.h"
#include "core/nurbs/knot.h"
#include "core/nurbs/refusal.h"

namespace {

/// The Bezier segment of `t` degrees more with the same shape (eq. 5.36).
std::vector<Point3d> ElevateSegment(const std::vector<Point3d>& segment, int t) {
    const int p = std::ssize(segment) - 1;
    std::vector<Point3d> elevated(p + t + 1);
    for (int i = 0; i <= p + t; ++i) {
        for (int j = PlexaraMath::Max(0, i - t); j <= PlexaraMath::Min(p, i); ++j) {
            const float share =
                PlexaraMath::Comb(p, j) * PlexaraMath::Comb(t, i - j) / PlexaraMath::Comb(p + t, i);
            elevated[i] += share * segment[j];
        }
    }
    return elevated;
}

/// Takes the knot between the line so far and the next segment out again, as often as it was inserted.
/// The first removal only drops a point; each further one also moves the points on either side.
void RemoveStartKnot(const BezierWalk& walk, Line& line, std::vector<Point3d>& segment) {
    std::vector<Point3d>& q = line.Points;
    const std::vector<double>& knots = line.Knots;
    const int kind = std::ssize(knots), ph = std::ssize(segment) - 1;
    const auto share = [&](int knot, float towards) {
        return (walk.End - float(knots[knot])) / (towards - float(knots[knot]));
    };
    const float beta = (walk.End - float(knots[kind - 1])) / (walk.End - walk.Start);

    for (int tr = 1; tr < walk.StartInsertions; ++tr) {
        for (int i = kind - 1 - tr, j = kind - 1 + tr; j - i > tr; ++i, --j) {
            if (i < std::ssize(q)) {
                const float alpha = share(i, walk.Start);
                q[i] = alpha * q[i] + (1.0 - alpha) * q[i - 1];
            }
            if (j >= walk.FirstKept()) {
                const bool before = j - tr <= kind - ph + walk.StartInsertions;
                const float gamma =
                    before ? (walk.End - float(knots[j - tr])) / (walk.End - walk.Start) : beta;
                const int kj = j - kind + 1;
                segment[kj] = gamma * segment[kj] + (1.0 - gamma) * segment[kj + 1];
            }
        }
    }
}

/// Raises the degree of a clamped curve by `t` without changing its shape.
Line ElevateLine(const Line& line, int t) {
    const int ph = line.Order() - 1 + t;
    Line result{{line.Points.front()}, std::vector(ph + 1, line.Knots.front())};

    for (BezierWalk walk(line); walk.Next();) {
        // The points after this one go when the knot at the end is removed.
        const int lastKept = walk.EndInsertions > 0 ? ph - (walk.EndInsertions + 1) / 2 : ph;

        std::vector<Point3d> segment = ElevateSegment(walk.Points, t);
        RemoveStartKnot(walk, result, segment);
        if (!walk.IsFirst()) result.Knots.insert(result.Knots.end(), ph - walk.StartInsertions, walk.Start);
        for (int i = walk.FirstKept(); i <= lastKept; ++i) result.Points.push_back(segment[i]);
    }
    result.Knots.insert(result.Knots.end(), ph + 1, line.Knots.back());
    return result;
}

Point3d PointAt(const Line& line, double u) {
    const int p = line.Order() - 1, span = NURBS_Knot::FindSpan(line.Points.size(), p, u, line.Knots);
    std::array<double, NURBS_Degree::MaxElevatedOrder> basis;
    NURBS_Knot::BasisFuns(span, u, p, line.Knots, basis.data());
    Point3d sum;
    for (int k = 0; k <= p; ++k) sum += basis[k] * line.Points[span - p + k];
    return sum;
}

/// Removing knots magnifies rounding errors, and from an order of about 12 they can swamp the shape.
Refusable<Line> ElevateLineFaithfully(const Line& line, int t) {
    // Of the line's size. A short line far from the origin has the rounding errors of that distance.
    constexpr double Tolerance = 1e-3, ShareOfDistance = 0.01;
    const BoundingBox box(line.Points);
    const double limit = Tolerance * (box.Diagonal() + ShareOfDistance * Norm(box.Center()));

    Line elevated = ElevateLine(line, t);
    for (std::size_t span = line.Order() - 1; span < line.Points.size(); ++span) {
        const double middle = (line.Knots[span] + line.Knots[span + 1]) / 2;
        if (Norm(PointAt(elevated, middle) - PointAt(line, middle)) > limit)
            return Refuse("at so high a degree, rounding errors would change the shape");
    }
    return elevated;
}

}  // namespace

EditResult NURBS_Degree::Elevate(Object_NURBS* object, int du, int dv) {
    return AllOrNothing(*object, [&](Object_NURBS& copy) {
        std::ranges::fill(copy.H(), 1.0);
        for (Direction dir : Directions) {
            const int t = dir == DirU ? du : dv;
            if (t <= 0) continue;
            if (t > MaxElevatedOrder - copy.Order(dir)) return Refuse("the order can't be raised above 64");
            const auto elevate = [&](const Line& line) { return ElevateLineFaithfully(line, t); };
            if (const EditResult done = ChangeDegree(copy, dir, elevate); !done) return done;
        }
        return Done;
    });
}
