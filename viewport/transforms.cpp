// Pan, grab, rotate and size. Every step starts again from the state at the first one, so that the result
// depends only on where the pointer is now.
#include "core/math/bounding_box.h"
#include "core/math/plexara_math.h"
#include "platform/key_table.h"
#include "viewport/model_view.h"
#include "viewport/project_utility.h"

namespace {

constexpr double FineMoveStep = 0.1;
constexpr double RotateStepDegrees = 5;
constexpr double SizeStep = 0.1;

// Nearer to the projected centre than this many pixels, the pointer has no direction or distance from it.
constexpr double OnCenter = 0.01;

/// Towards zero, to a multiple of `step`.
double Truncated(double value, double step) {
    // A value that falls short of a multiple only by rounding counts as that multiple.
    constexpr double Slack = 1e-4;
    return std::trunc(value / step + std::copysign(Slack, value)) * step;
}

Point3d Snapped(Point3d move) {
    if (!KeyTable::CtrlInMask()) return move;
    const bool fine = KeyTable::ShiftInMask();
    for (Axis axis : {AxisX, AxisY, AxisZ})
        move[axis] = fine ? Truncated(move[axis], FineMoveStep) : std::round(move[axis]);
    return move;
}

/// What a rotate or a size leaves in place: the middle of the box around the selected points as they are
/// in the world, or else the object's position.
Point3d Pivot(const Pose& pose, bool edit) {
    if (!edit) return pose.COR;
    std::vector<Point3d> places;
    for (int i : pose.Selected) places.push_back(pose.InWorld(i));
    return BoundingBox(places).Center();
}

/// Puts each selected point where `move` takes its place in the world at the start.
void MoveSelected(Object_Manager& manager, const Pose& start, const auto& move) {
    const WorldToLocal toLocal(start);
    for (int i : start.Selected)
        manager.UpdateVERT(start.ID, i, toLocal(move(start.InWorld(i)), start.Points[i]), {});
}

/// The pointer's offsets from the projected centre of a rotate or size.
struct Lever {
    Point3d From, To;
};

/// Nothing if the pointer is on the centre as `view` shows it, or started there.
std::optional<Lever> LeverAbout(const ViewMapping& view, Point3d center, Point3d from, Point3d to) {
    const auto window = ProjectUtility::Project(center, view.WorldToEye, view.Projection, view.Area);
    if (!window || !view.Area.HasArea()) return std::nullopt;
    const Point3d pivot{window->x, window->y, 0};
    const Lever lever{from - pivot, to - pivot};
    if (Norm(lever.From) < OnCenter || Norm(lever.To) < OnCenter) return std::nullopt;
    return lever;
}

/// A turn about the axis from the view centre towards the viewer.
Matrix4 AboutLineOfSight(const ViewMapping& view, double degrees) {
    Matrix4 turn = view.WorldToEye;
    for (Axis axis : {AxisX, AxisY, AxisZ}) turn.At(axis, 3) = 0;
    return VertexOps::InvertMatrix(turn) * VertexOps::MakeZMatrix(PlexaraMath::DtoR(degrees)) * turn;
}

}  // namespace

void ModelView::Translate(TranslateType type, int x, int y) {
    if (type == TranslatePan)
        PanTo(InWindow(x, y));
    else
        GrabTo(InWindow(x, y));
}

void ModelView::MouseTranslate(int x, int y, bool start) {
    if (start) PanStart.reset();
    Translate(TranslatePan, x, y);
}

void ModelView::PanTo(Point3d pointer) {
    const auto fromViewCenter = FromViewCenter(Mapping(), pointer);
    if (!fromViewCenter) return;
    if (!PanStart) {
        PanStart = fromViewCenter;
        SavedPan = Pan;
    }
    Pan = SavedPan + Snapped(*fromViewCenter - *PanStart);
}

void ModelView::GrabTo(Point3d pointer) {
    const TransformAnchor& anchor = Manager->Transform.BeginStep({pointer, Mapping()});
    const Pose& start = anchor.Object;
    const auto from = FromViewCenter(anchor.View, anchor.DragStart),
               to = FromViewCenter(anchor.View, pointer);
    if (!from || !to) return;
    const Point3d move = Snapped(*to - *from);

    if (Manager->Mode(ModeEdit)) {
        MoveSelected(*Manager, start, [&](Point3d p) { return p + move; });
    } else {
        const Point3d position = start.COR + move;
        Manager->UpdateCOR(start.ID, position.x, position.y, position.z);
    }
    Manager->Transform.EndStep();
}

void ModelView::MouseRotate(int x, int y) {
    const TransformAnchor& anchor = Manager->Transform.BeginStep(At(x, y));
    const Pose& start = anchor.Object;
    const bool edit = Manager->Mode(ModeEdit);
    const Point3d center = Pivot(start, edit);
    const auto lever = LeverAbout(anchor.View, center, anchor.DragStart, InWindow(x, y));
    if (!lever) return;

    double degrees = PlexaraMath::AngleSwept(lever->From.x, lever->From.y, lever->To.x, lever->To.y);
    if (KeyTable::CtrlInMask()) degrees = Truncated(degrees, RotateStepDegrees);
    const Matrix4 turn = AboutLineOfSight(anchor.View, degrees);

    if (edit) {
        MoveSelected(*Manager, start, [&](Point3d p) { return center + turn * (p - center); });
        Manager->ReCalcTssPts(start.ID);
    } else {
        Manager->UpdateMRM(start.ID, turn * start.MRM);
        Manager->ReCalcWCTssPts(start.ID);
    }
    Manager->Transform.EndStep();
}

void ModelView::MouseSize(int x, int y) {
    const TransformAnchor& anchor = Manager->Transform.BeginStep(At(x, y));
    const Pose& start = anchor.Object;
    const bool edit = Manager->Mode(ModeEdit);
    const Point3d center = Pivot(start, edit);
    const auto lever = LeverAbout(anchor.View, center, anchor.DragStart, InWindow(x, y));
    if (!lever) return;

    double factor = Norm(lever->To) / Norm(lever->From);
    if (KeyTable::CtrlInMask()) factor = Truncated(factor, SizeStep);

    if (edit) {
        MoveSelected(*Manager, start, [&](Point3d p) { return center + factor * (p - center); });
    } else {
        const Point3d scale = factor * start.SIZ;
        Manager->UpdateSIZ(start.ID, scale.x, scale.y, scale.z);
    }
    Manager->Transform.EndStep();
}
