// A grid of points in OpenGL: as lines, as lit triangles, and with its normals.
#pragma once

#include <span>

#include "core/math/rgb.h"
#include "core/model/object_base.h"

void SetColor(Rgb color);
void EmitVertex(Point3d p);

/// The segments between neighbouring points, in one colour along u and in another along v.
void DrawGridLines(std::span<const Point3d> points, GridSize size, Rgb alongU, Rgb alongV);

class DrawFaces {
public:
    /// `normals` has one for each point if `smooth`, otherwise one for each triangle.
    static void DrawTriadFaces(std::span<const Point3d> points, std::span<const Point3d> normals,
                               GridSize size, Rgb diffuse, Rgb specular, bool smooth);
    /// A line of this length on the middle of each triangle.
    static void DrawTriadNormalVectors(std::span<const Point3d> points, GridSize size, float length);
};
