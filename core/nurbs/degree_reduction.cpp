// Degree reduction (The NURBS Book, A5.11).
#include <cstdio>

#include "core/math/plexara_math.h"
#include "core/nurbs/bezier_walk.h"
#include "core/nurbs/degree.h"
#include "core/nurbs/refusal.h"

namespace {

// In model units. Generous on purpose: a lower degree is asked for to smooth a shape, not to keep it.
constexpr float Tolerance = 100;

/// Also true of an error that is no number.
bool Exceeds(float error) { return !(error <= Tolerance); }

/// Takes the knot between the line so far and the next segment out again, as often as it was inserted, and
/// adds how far that moves the curve to the `errors` of the spans that it reaches. False if that is too far.
bool RemoveStartKnot(const BezierWalk& walk, Line& line, std::vector<Point3d>& segment,
                     std::vector<float>& errors) {
    std::vector<Point3d>& q = line.Points;
    const int kind = std::ssize(line.Knots), p = std::ssize(segment), removals = walk.StartInsertions;
    const auto share = [&](int knot) {
        return (walk.Start - float(line.Knots[knot])) / (walk.End - float(line.Knots[knot]));
    };

    int i = kind;
    for (int k = 0; k < removals; ++k) {
        i = kind - k;
        int j = kind + k;
        for (; j - i > k; ++i, --j) {
            const float alpha = share(i - 1), beta = share(j - k - 1);
            q[i - 1] = (q[i - 1] - (1.0 - alpha) * q[i - 2]) / alpha;
            segment[j - kind] = (segment[j - kind] - beta * segment[j - kind + 1]) / (1.0 - beta);
        }

        const Point3d fromRight = segment[j - kind + 1];
        const float delta = share(i - 1);
        const float error = j - i < k
                                ? PlexaraMath::Dist4d(q[i - 2], fromRight)
                                : PlexaraMath::Dist4d(q[i - 1], delta * fromRight + (1.0 - delta) * q[i - 2]);
        for (int span = walk.StartIndex + removals - k - (2 * p - k + 1) / 2; span <= walk.StartIndex;
             ++span) {
            errors[span] += error;
            if (!Exceeds(errors[span])) continue;
            std::printf("bail: %f\n", errors[span]);
            return false;
        }
    }
    if (removals > 0) q.resize(i - 1);
    return true;
}

/// Lowers the degree of a clamped curve by one.
Refusable<Line> ReduceLine(const Line& line) {
    constexpr EditResult TooFar = Refuse("at a lower degree the shape would be too far off");
    const int ph = line.Order() - 2;
    Line result{{line.Points.front()}, std::vector(ph + 1, line.Knots.front())};
    std::vector<float> errors(line.Knots.size());

    for (BezierWalk walk(line); walk.Next();) {
        std::vector<Point3d> segment = NURBS_Degree::BezDegReduce(walk.Points, errors[walk.StartIndex]);
        if (Exceeds(errors[walk.StartIndex])) {
            std::printf("bail!\n");
            return TooFar;
        }
        if (!RemoveStartKnot(walk, result, segment, errors)) return TooFar;

        if (!walk.IsFirst()) result.Knots.insert(result.Knots.end(), ph - walk.StartInsertions, walk.Start);
        result.Points.insert(result.Points.end(), segment.begin() + walk.FirstKept(), segment.end());
    }
    result.Knots.insert(result.Knots.end(), ph + 1, line.Knots.back());
    return result;
}

}  // namespace

// Equations 5.41 to 5.46: degree elevation is undone from both ends, and the error shows in the middle.
std::vector<Point3d> NURBS_Degree::BezDegReduce(std::span<const Point3d> segment, float& maxError) {
    const int p = std::ssize(segment) - 1, r = (p - 1) / 2;
    std::vector<Point3d> reduced(p);
    const auto alpha = [&](int i) { return double(i) / p; };
    const auto fromLeft = [&](int i) { return (segment[i] - alpha(i) * reduced[i - 1]) / (1 - alpha(i)); };
    const auto fromRight = [&](int i) {
        return (segment[i + 1] - (1 - alpha(i + 1)) * reduced[i + 1]) / alpha(i + 1);
    };
    const auto bernsteinAtHalf = [&](int k) { return float(PlexaraMath::Comb(p, k) * std::pow(0.5, p)); };

    reduced.front() = segment.front();
    reduced.back() = segment.back();
    for (int i = 1; i <= r; ++i) reduced[i] = fromLeft(i);
    for (int i = p - 2; i > r; --i) reduced[i] = fromRight(i);

    if (p % 2 == 0) {
        maxError = Norm(bernsteinAtHalf(r + 1) * (segment[r + 1] - (reduced[r] + reduced[r + 1]) * 0.5));
    } else {
        const Point3d left = reduced[r], right = fromRight(r);
        reduced[r] = (left + right) * 0.5;
        maxError =
            Norm((1 - alpha(r)) * 0.5 * (left - right) * (bernsteinAtHalf(r) - bernsteinAtHalf(r + 1)));
    }
    return reduced;
}

EditResult NURBS_Degree::Reduce(Object_NURBS* object, int du, int dv) {
    return AllOrNothing(*object, [&](Object_NURBS& copy) {
        for (Direction dir : Directions) {
            const int t = dir == DirU ? du : dv;
            if (t > 0 && copy.Order(dir) - t < 2) return Refuse("the degree can't be lowered below 1");
            for (int step = 0; step < t; ++step)
                if (const EditResult done = ChangeDegree(copy, dir, ReduceLine); !done) return done;
        }
        return Done;
    });
}
