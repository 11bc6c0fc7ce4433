// The triangles of a tessellation grid and their normals.
#pragma once

#include <span>
#include <vector>

#include "core/model/object_base.h"

/// Calls `visit(a, b, c)` with the point indexes of both triangles of every cell, row by row.
template <class Visit>
void ForEachTriangle(GridSize size, Visit visit) {
    const auto [rows, columns] = size;
    for (int i = 0; i + 1 < rows; ++i) {
        for (int corner = i * columns; corner + 1 < (i + 1) * columns; ++corner) {
            visit(corner, corner + columns, corner + columns + 1);
            visit(corner, corner + columns + 1, corner + 1);
        }
    }
}

/// True if every line along `dir` ends where it starts, to within 0.001 in each coordinate.
bool IsClosed(Direction dir, GridSize size, std::span<const Point3d> points);

class Object_Normals {
public:
    /// One normal for each triangle in the order of ForEachTriangle or, if `smooth`, one for each point: the
    /// mean of the unit normals of the triangles around it, on both sides of the seam of a closed direction.
    static void CalculateTriNormals(std::span<const Point3d> points, std::vector<Point3d>& normals,
                                    GridSize size, bool smooth, bool closedU, bool closedV);
};
