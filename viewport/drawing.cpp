// A frame of a 3-D view: the grid, the scene and the axes.
#include "core/scene/draw_grid.h"
#include "platform/gl_state.h"
#include "viewport/model_view.h"

namespace {

constexpr double AxisLength = 3;
constexpr std::array GridCenterColor = {0.1f, 0.2f, 0.4f};

}  // namespace

void Axes(const AxisLines& ends) {
    const ScopedPrimitive lines(GL_LINES);
    for (Axis axis : {AxisX, AxisY, AxisZ}) {
        glColor3f(axis == AxisX, axis == AxisY, axis == AxisZ);
        EmitVertex(ends[2 * axis]);
        EmitVertex(ends[2 * axis + 1]);
    }
}

void ModelView::Init() {
    GenerateGrid();
    // Sets only the end points, at the odd indexes, and each only in the coordinate along its own
    // axis.
    for (Axis axis : {AxisX, AxisY, AxisZ}) AxisEnds[2 * axis + 1][axis] = AxisLength;
}

void ModelView::GenerateGrid() {
    constexpr double Edge = GridLines / 2;
    for (int i = 0; i < GridLines; ++i) {
        GridEnds[0][i] = {i - Edge, Edge, 0};
        GridEnds[1][i] = {i - Edge, -Edge, 0};
        GridEnds[2][i] = {-Edge, i - Edge, 0};
        GridEnds[3][i] = {Edge, i - Edge, 0};
    }
}

void ModelView::Grid() const {
    const ScopedPrimitive lines(GL_LINES);
    for (int i = 0; i < GridLines; ++i) {
        glColor3fv(i == GridLines / 2 ? GridCenterColor.data() : Manager->GridColor.data());
        // GL_LINES joins the vertices in pairs, so GridEnds[0] must be followed by [1], and [2] by
        // [3]: one line along y, then one along x.
        for (const auto& ends : GridEnds) EmitVertex(ends[i]);
    }
}

void ModelView::Draw() {
    if (!Viewport.HasArea()) return;

    const auto [red, green, blue] = Manager->BGColor;
    glClearColor(red, green, blue, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glDisable(GL_LIGHTING);
    glDisable(GL_DEPTH_TEST);
    LoadCamera();

    // With the depth test off the grid leaves no depth behind, so the scene paints over it even
    // where the grid is nearer.
    Grid();
    DrawScene(Shaded, /*edgePick=*/false);
    if (ShowAxes) Axes(AxisEnds);
}

void ModelView::DrawScene(bool shaded, bool edgePick) const {
    // The scene manager has one such bit for all views.
    const bool wasShaded = Manager->Mode(ModeShaded);
    Manager->Mode(ModeShaded, shaded);
    Manager->Draw(edgePick);
    // Picking passes false here for a shaded view too, so the shared bit has to be put back.
    Manager->Mode(ModeShaded, wasShaded);
}
