// The camera of a 3-D view: its matrices and its zoom.
#include <GL/gl.h>

#include "core/math/plexara_math.h"
#include "viewport/model_view.h"
#include "viewport/project_utility.h"

namespace {

constexpr double ShortestDistance = 0.1, LongestDistance = 10000;
// The near plane is this many times nearer than the view centre, and the far plane as many times farther.
constexpr float ClipRatio = 100;
// A zoom drag held this many pixels from its start doubles or halves the distance at every step.
constexpr float ZoomDragPixels = 2500;

Matrix4 Translation(Point3d offset) {
    Matrix4 m = VertexOps::IdentMatrix();
    for (Axis axis : {AxisX, AxisY, AxisZ}) m.At(axis, 3) = offset[axis];
    return m;
}

}  // namespace

void ModelView::Reshape(int width, int height) {
    Width = std::max(width, 1);
    Height = std::max(height, 1);
}

void ModelView::Zoom(float factor) {
    const float distance = factor * -Distance;
    if (distance <= ShortestDistance || distance >= LongestDistance) return;
    Distance = -distance;
    Near = distance / ClipRatio;
    Far = distance * ClipRatio;
}

void ModelView::MouseZoom(int d) { Zoom(d >= 0 ? 1 + d / ZoomDragPixels : 1 / (1 - d / ZoomDragPixels)); }

void ModelView::ViewMode() const { glMultMatrixd(Projection(Orthographic).data()); }

void ModelView::LoadCamera(const std::optional<PickRegion>& pick) const {
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    if (pick)
        ProjectUtility::PickMatrix(Viewport.X + pick->X, Viewport.Y + Viewport.H - pick->Y, pick->W, pick->H,
                                   Viewport);
    ViewMode();
    glMatrixMode(GL_MODELVIEW);
    glLoadMatrixd(ViewTransform().data());
}

// These are glOrtho's and glFrustum's matrices. Read back from OpenGL they would have single precision, and
// with clipping planes this far apart a grab would miss by a part in a few thousand.
Matrix4 ModelView::Projection(bool orthographic) const {
    const double halfHeight = std::tan(PlexaraMath::DtoR(Manager->FieldOfView) / 2);  // at distance 1
    const double halfWidth = halfHeight * std::max(Viewport.W, 1) / std::max(Viewport.H, 1);
    const double near = Near, far = Far;

    Matrix4 m{};
    if (orthographic) {
        // As large as the frustum is at the view centre, and as deep behind the eye as in front of it.
        m.At(0, 0) = 1 / (halfWidth * -Distance);
        m.At(1, 1) = 1 / (halfHeight * -Distance);
        m.At(2, 2) = -1 / far;
        m.At(3, 3) = 1;
    } else {
        m.At(0, 0) = 1 / halfWidth;
        m.At(1, 1) = 1 / halfHeight;
        m.At(2, 2) = -(far + near) / (far - near);
        m.At(2, 3) = -2 * far * near / (far - near);
        m.At(3, 2) = -1;
    }
    return m;
}

Matrix4 ModelView::ViewTransform() const {
    return Translation({0, 0, Distance}) * VertexOps::Euler2Matrix(PendingAngles) * ViewMatrix *
           Translation(Pan);
}

ViewMapping ModelView::Mapping() const {
    return {ViewTransform(), Projection(Orthographic), Viewport, -Pan, Identity};
}

// The orthographic projection is as large as the frustum at the view centre, so at that depth the two agree.
std::optional<Point3d> FromViewCenter(const ViewMapping& view, Point3d inWindow) {
    const auto center = ProjectUtility::Project(view.Center, view.WorldToEye, view.Projection, view.Area);
    if (!view.Area.HasArea() || !center) return std::nullopt;
    const auto under = ProjectUtility::UnProject({inWindow.x, inWindow.y, center->z}, view.WorldToEye,
                                                 view.Projection, view.Area);
    if (!under) return std::nullopt;
    return *under - view.Center;
}

void ModelView::SetView(const Matrix4& rotation) {
    PendingAngles = {};
    ViewMatrix = rotation;
}
