/*
 * Draws a row-major grid of points with fixed-function OpenGL, so a context must be current. Grid
 * lines and smooth faces collect index groups and draw them from client arrays, which ScopedArray
 * keeps in force only while it lives. Flat faces and normal vectors send their vertices one at a
 * time instead. Faces and normal vectors alike take their triangles from ForEachTriangle.
 */
#include "core/scene/draw_grid.h"

#include "core/math/plexara_math.h"
#include "core/scene/normals.h"
#include "platform/gl_state.h"

namespace {

constexpr Rgb NormalColor{0, 255, 255};
constexpr float Shininess = 100;

/// Hands OpenGL an array of vertices or normals, in single precision, for the length of a scope.
class ScopedArray {
public:
    ScopedArray(GLenum kind, std::span<const Point3d> points) : Kind(kind) {
        Values.reserve(points.size());
        for (const Point3d& p : points) Values.push_back({float(p.x), float(p.y), float(p.z)});
        glEnableClientState(Kind);
        // OpenGL keeps the pointer and reads the floats at the draw call, so Values must be filled
        // first and outlive the draw.
        if (Kind == GL_VERTEX_ARRAY)
            glVertexPointer(3, GL_FLOAT, 0, Values.data());
        else
            glNormalPointer(GL_FLOAT, 0, Values.data());
    }
    ~ScopedArray() { glDisableClientState(Kind); }

private:
    GLenum Kind;
    std::vector<std::array<float, 3>> Values;
};

/// Draws groups of `N` indexes into the arrays in force.
template <std::size_t N>
void DrawIndexed(GLenum mode, const std::vector<std::array<int, N>>& groups) {
    // The groups lie end to end in memory and are read as one flat list of unsigned indexes, so
    // none may be negative.
    if (!groups.empty()) glDrawElements(mode, groups.size() * N, GL_UNSIGNED_INT, groups.data());
}

void SetMaterialColor(GLenum which, Rgb color) {
    const float rgba[] = {color[0] / 255.0f, color[1] / 255.0f, color[2] / 255.0f, 0};
    glMaterialfv(GL_FRONT_AND_BACK, which, rgba);
}

}  // namespace

void SetColor(Rgb color) { glColor3ubv(color.data()); }

void EmitVertex(Point3d p) { glVertex3f(p.x, p.y, p.z); }

void DrawGridLines(std::span<const Point3d> points, GridSize size, Rgb alongU, Rgb alongV) {
    const ScopedArray vertices(GL_VERTEX_ARRAY, points);
    const int count = std::ssize(points), columns = size[DirV];
    std::vector<std::array<int, 2>> segments;
    segments.reserve(count);

    // Index k + columns is the same place in the next row: 6 points in 3 columns give 0-3, 1-4 and
    // 2-5.
    for (int k = 0; k + columns < count; ++k) segments.push_back({k, k + columns});
    SetColor(alongU);
    DrawIndexed(GL_LINES, segments);

    segments.clear();
    // Stopping before the last point of a row keeps the rows apart: the same 6 points give 0-1,
    // 1-2, 3-4 and 4-5, but not 2-3.
    for (int row = 0; row < count; row += columns)
        for (int k = row; k + 1 < row + columns; ++k) segments.push_back({k, k + 1});
    SetColor(alongV);
    DrawIndexed(GL_LINES, segments);
}

void DrawFaces::DrawTriadFaces(std::span<const Point3d> points, std::span<const Point3d> normals,
                               GridSize size, Rgb diffuse, Rgb specular, bool smooth) {
    const ScopedEnable lighting(GL_LIGHTING), light(GL_LIGHT0), depthTest(GL_DEPTH_TEST);
    glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, GL_TRUE);
    SetMaterialColor(GL_DIFFUSE, diffuse);
    SetMaterialColor(GL_SPECULAR, specular);
    glMaterialf(GL_FRONT_AND_BACK, GL_SHININESS, Shininess);

    if (smooth) {
        const ScopedArray vertexArray(GL_VERTEX_ARRAY, points), normalArray(GL_NORMAL_ARRAY, normals);
        std::vector<std::array<int, 3>> triangles;
        triangles.reserve(2 * points.size());
        ForEachTriangle(size, [&](int a, int b, int c) { triangles.push_back({a, b, c}); });
        DrawIndexed(GL_TRIANGLES, triangles);
    } else {
        const ScopedPrimitive triangles(GL_TRIANGLES);
        // Normals are used up one per triangle, so the array must follow the order in which
        // ForEachTriangle visits them.
        auto normal = normals.begin();
        ForEachTriangle(size, [&](int a, int b, int c) {
            glNormal3f(normal->x, normal->y, normal->z);
            ++normal;
            for (int corner : {a, b, c}) EmitVertex(points[corner]);
        });
    }
}

void DrawFaces::DrawTriadNormalVectors(std::span<const Point3d> points, GridSize size, float length) {
    SetColor(NormalColor);
    const ScopedPrimitive lines(GL_LINES);
    ForEachTriangle(size, [&](int a, int b, int c) {
        const Point3d centroid = (points[a] + points[b] + points[c]) / 3;
        Point3d normal = PlexaraMath::Normal(centroid, points[b], points[c]);
        // When Normalize fails, the triangle is skipped before either end is emitted, so GL_LINES
        // still gets its vertices in pairs.
        if (!PlexaraMath::Normalize(normal)) return;
        EmitVertex(centroid);
        EmitVertex(centroid + length * normal);
    });
}
