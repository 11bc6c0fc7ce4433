// Knot insertion: refinement, subdivision and clamping.
#include <algorithm>

#include "core/nurbs/knot.h"
#include "core/nurbs/line.h"

using Values = NURBS_Knot::Values;

namespace {

/// The NURBS Book, A5.4: inserts the knots `x`, from the last to the first.
Line RefineLine(const Line& line, const Values& x) {
    const auto& [points, knots] = line;
    const int count = std::ssize(points), added = std::ssize(x), p = line.Order() - 1;
    const int a = NURBS_Knot::FindSpan(count, p, x.front(), knots);
    const int b = NURBS_Knot::FindSpan(count, p, x.back(), knots) + 1;

    // What lies before span a and after span b is unchanged.
    std::vector<Point3d> q(count + added);
    Values refined(knots.size() + added);
    std::copy_n(points.begin(), a - p + 1, q.begin());
    std::copy(points.begin() + b - 1, points.end(), q.begin() + b - 1 + added);
    std::copy_n(knots.begin(), a + 1, refined.begin());
    std::copy(knots.begin() + b + p, knots.end(), refined.begin() + b + p + added);

    int i = b + p - 1, k = i + added;
    for (int j = added - 1; j >= 0; --j) {
        for (; x[j] <= knots[i] && i > a; --i, --k) {
            q[k - p - 1] = points[i - p - 1];
            refined[k] = knots[i];
        }
        q[k - p - 1] = q[k - p];
        for (int l = 1; l <= p; ++l) {
            const int index = k - p + l;
            const double reach = refined[k + l] - x[j];
            const double alpha = reach == 0 ? 0 : reach / (refined[k + l] - knots[i - p + l]);
            q[index - 1] = alpha * q[index - 1] + (1 - alpha) * q[index];
        }
        refined[k--] = x[j];
    }
    return {q, refined};
}

/// A new control point as a weighted sum of the old ones from number `First` on.
struct Combination {
    int First;
    Values Shares;
};

/// The discrete B-splines that make new point j, on the knots `tau`, of the old points on the knots `t`.
/// They are built up one order at a time from the one old span that holds tau[j].
Combination _Oslo(const Values& t, const Values& tau, int order, int j) {
    const int span = std::ranges::upper_bound(t, tau[j]) - t.begin() - 1;
    const int first = std::max(span - order + 1, 0);

    Values alpha(span - first + 2);  // of old points first to span, and a zero after them
    alpha[span - first] = 1;
    for (int o = 2; o <= order; ++o) {
        const double x = tau[j + o - 1];
        const auto ratio = [&](float part, float whole) -> double {
            return whole == 0 ? 0 : o < order ? part / whole : double(part) / whole;
        };
        for (int k = std::max(span - o + 1, 0); k <= span; ++k) {
            double* share = &alpha[k - first];
            share[0] = ratio(x - t[k], t[k + o - 1] - t[k]) * share[0] +
                       ratio(t[k + o] - x, t[k + o] - t[k + 1]) * share[1];
        }
    }
    alpha.pop_back();
    return {first, alpha};
}

bool HasDomain(const Values& knots, int order) { return knots[order - 1] < knots[knots.size() - order]; }

/// The knots with the middle of every span added, less those that the domain has no use for.
Values HalvedSpans(const Values& knots, int order) {
    Values tau{knots.front()};
    for (std::size_t i = 1; i < knots.size(); ++i) {
        if (knots[i] != knots[i - 1]) tau.push_back((knots[i - 1] + knots[i]) * 0.5);
        tau.push_back(knots[i]);
    }
    const auto afterStart = std::ranges::upper_bound(tau, knots[order - 1]);
    const auto end = std::ranges::lower_bound(tau, knots[knots.size() - order]);
    return {afterStart - order, end + order};
}

/// The knots of the same domain with both ends repeated `order` times, and no inner one more often.
Values ClampedKnots(const Values& knots, int order) {
    const double start = knots[order - 1], end = knots[knots.size() - order];
    Values tau(order, start);
    for (double knot : knots)
        if (knot > tau[tau.size() - order] && knot < end) tau.push_back(knot);
    tau.insert(tau.end(), order, end);
    return tau;
}

/// A line with no domain is drawn as its last point. This is that point as a curve with a domain.
Line PointAsCurve(const Line& line) {
    Line curve{std::vector(line.Order(), line.Points.back()), Values(line.Order(), 0.0)};
    curve.Knots.resize(2 * line.Order(), 1.0);
    return curve;
}

}  // namespace

EditResult NURBS_Knot::Refine(Object_NURBS* object, const Values& inserted, Direction dir) {
    return MapLines(*object, dir,
                    [&](const Line& line) { return inserted.empty() ? line : RefineLine(line, inserted); });
}

EditResult NURBS_Knot::_Insert(Object_NURBS* object, Direction dir, const Values& tau) {
    const int order = object->Order(dir), count = std::ssize(tau) - order;
    if (const EditResult fits = NetFits(count, object->Length[Other(dir)]); !fits) return fits;

    const Values knots = SortedKnots(*object, dir);
    std::vector<Combination> combinations;
    for (int j = 0; j < count; ++j) combinations.push_back(_Oslo(knots, tau, order, j));

    return MapLines(*object, dir, [&](const Line& line) {
        Line refined{std::vector<Point3d>(count), tau};
        for (int j = 0; j < count; ++j) {
            int k = combinations[j].First;
            for (double share : combinations[j].Shares) refined.Points[j] += share * line.Points[k++];
        }
        return refined;
    });
}

EditResult NURBS_Knot::Subdivide(Object_NURBS* object) {
    return AllOrNothing(*object, [](Object_NURBS& copy) {
        for (Direction dir : Directions) {
            const Values knots = SortedKnots(copy, dir);
            if (copy.Length[dir] == 1 || !HasDomain(knots, copy.Order(dir))) continue;
            if (const EditResult done = _Insert(&copy, dir, HalvedSpans(knots, copy.Order(dir))); !done)
                return done;
            // Uniform knots become 0, 1, 2 ... again, as if they had been generated.
            if (copy.KnotType(dir) == KnotsPeriodic) Scale(copy.Knots[dir], copy.Knots[dir].size() - 1);
        }
        return Done;
    });
}

EditResult NURBS_Knot::Clamp(Object_NURBS* object, Direction dir) {
    const Values knots = SortedKnots(*object, dir);
    const int order = object->Order(dir);
    if (!HasDomain(knots, order)) {
        if (const EditResult done = MapLines(*object, dir, PointAsCurve); !done) return done;
    } else if (const Values tau = ClampedKnots(knots, order); tau != knots) {
        if (const EditResult done = _Insert(object, dir, tau); !done) return done;
    } else {
        object->Knots[dir] = knots;
        std::ranges::fill(object->H(), 1.0);
    }
    object->KnotTypes[dir] = KnotsOpen;
    object->Cyclic(dir, false);
    return Done;
}
