// Rows, columns and boundary lines of a net or a grid, so that code is written once for both directions.
#pragma once

#include "core/model/object_base.h"

/// The indexes of the points of one line.
struct GridLine {
    int First, Stride, Count;

    constexpr int operator[](int k) const { return First + k * Stride; }
};

/// Line number `which` of those that run along `dir`: a column for u, a row for v.
constexpr GridLine LineAlong(GridSize size, Direction dir, int which) {
    return dir == DirU ? GridLine{which, size[DirV], size[DirU]}
                       : GridLine{which * size[DirV], 1, size[DirV]};
}

constexpr Direction Along(BoundaryEdge edge) {
    return edge == EdgeFirstColumn || edge == EdgeLastColumn ? DirU : DirV;
}
constexpr Direction Across(BoundaryEdge edge) { return Other(Along(edge)); }
constexpr bool IsFirst(BoundaryEdge edge) { return edge == EdgeFirstColumn || edge == EdgeFirstRow; }

/// The boundary line itself, or the line `inset` steps inside it.
constexpr GridLine EdgeLine(GridSize size, BoundaryEdge edge, int inset = 0) {
    return LineAlong(size, Along(edge), IsFirst(edge) ? inset : size[Across(edge)] - 1 - inset);
}
