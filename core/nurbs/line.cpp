/*
 * Applies a change of one curve to a whole net, or to the separate pieces of one curve. MapLines
 * hands each line to the map with sorted knots and collects the images in a net of its own; the
 * object is written only after the last line has succeeded. MapPieces can serve inside such a map,
 * and passes on the first refusal it meets.
 */
#include "core/nurbs/line.h"

#include <algorithm>

#include "core/model/grid_line.h"

std::vector<double> SortedKnots(const Object_NURBS& object, Direction dir) {
    std::vector<double> knots = object.Knots[dir];
    if (!std::ranges::is_sorted(knots)) std::ranges::sort(knots);
    return knots;
}

EditResult MapLines(Object_NURBS& object, Direction dir, const LineMap& map) {
    const int lines = object.Length[Other(dir)];
    Line line{std::vector<Point3d>(object.Length[dir]), SortedKnots(object, dir)};
    // Outlives the loop because the last image supplies the order and knots for the whole
    // direction. It starts as the line itself, so both exist even if there are no lines.
    Refusable<Line> image = line;
    GridSize size = object.Length;
    std::vector<Point3d> net;

    for (int which = 0; which < lines; ++which) {
        const GridLine from = LineAlong(object.Length, dir, which);
        for (int k = 0; k < from.Count; ++k) line.Points[k] = object.CtlPts[from[k]];

        image = map(line);
        if (!image) return image.Refusal;
        if (const EditResult fits = NetFits(image->Points.size(), lines); !fits) return fits;
        if (!std::ranges::all_of(image->Points, [](Point3d p) { return IsFinite(p); }))
            return Refuse("the result would not be finite");

        size[dir] = image->Points.size();
        net.resize(size[DirU] * size[DirV]);
        const GridLine to = LineAlong(size, dir, which);
        for (int k = 0; k < to.Count; ++k) net[to[k]] = image->Points[k];
    }

    object.SetLength(size[DirU], size[DirV]);
    // The order is the number of knots less the number of points, so it has to be read before the
    // knots are moved out.
    object.Order(dir, image->Order());
    object.CtlPts = std::move(net);
    object.Knots[dir] = std::move(image->Knots);
    return Done;
}

Refusable<Line> MapPieces(const Line& line, const LineMap& map) {
    const int order = line.Order(), count = std::ssize(line.Points);
    Line joined;
    for (int first = 0, end = order; end <= count; ++end) {
        // A piece ends where `order` knots in a row are equal. For order 2, the knots 0 0 1 1 2 2
        // split into 0 0 1 1 and 1 1 2 2, with two points each. The line must be clamped at its
        // end, or its last points would never be joined.
        if (line.Knots[end] != line.Knots[end + order - 1]) continue;

        Refusable<Line> piece = map({{line.Points.begin() + first, line.Points.begin() + end},
                                     {line.Knots.begin() + first, line.Knots.begin() + end + order}});
        if (!piece) return piece.Refusal;
        // The knots that end the pieces so far are the ones that start this piece.
        joined.Knots.resize(joined.Points.size());
        joined.Knots.insert(joined.Knots.end(), piece->Knots.begin(), piece->Knots.end());
        joined.Points.insert(joined.Points.end(), piece->Points.begin(), piece->Points.end());
        first = end;
    }
    return joined;
}
