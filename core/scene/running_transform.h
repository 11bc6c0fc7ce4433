// The grab, rotate or size that is under way: where it began, what its steps start from, and what cancelling
// returns to.
#pragma once

#include <optional>
#include <vector>

#include "core/math/vertex_ops.h"
#include "core/model/object_wc.h"
#include "core/scene/mode_bits.h"
#include "platform/viewport_rect.h"

class Object_Manager;

/// All that a transform reads or writes of the current object.
struct Pose {
    int ID;
    Point3d COR, SIZ;
    Matrix4 MRM;
    std::vector<Point3d> Points;  ///< The local control points.
    std::vector<int> Selected;    ///< The indexes of the selected ones.

    Point3d InWorld(int index) const { return Object_WC::ToWorld(*this, Points[index]); }
    bool operator==(const Pose&) const = default;
};

/// Which view it is. Laying the panes out makes every view anew, even where one stays as it was.
struct ViewIdentity {
    int Pane = 0;    ///< The pane that shows it.
    int Layout = 0;  ///< The layout that placed it; views of an older one are gone.

    bool operator==(const ViewIdentity&) const = default;
};

/// A view, and all that decides where it shows a point of the world.
struct ViewMapping {
    Matrix4 WorldToEye, Projection;
    ViewportRect Area;
    Point3d Center;  ///< The view centre, in the world.
    ViewIdentity Identity;

    bool operator==(const ViewMapping&) const = default;
};

/// The pointer in a view, in pixels from the lower left of the window.
struct ViewPointer {
    Point3d Pointer;
    ViewMapping View;
};

/// The object and the pointer that a step measures from, and the view that it measures in.
struct TransformAnchor {
    Pose Object;
    Point3d DragStart;  ///< The pointer, in pixels from the lower left of the window.
    ViewMapping View;
};

/// The scene manager keeps it beside the modes, and it alone says whether a transform runs, and of what kind.
/// Like the modes it is shared by all views, and it outlasts the one that it began in. Not every transform
/// captures the input, so panes and popups may edit the scene between two steps; their edits are kept.
class RunningTransform {
public:
    explicit RunningTransform(Object_Manager& manager) : Manager(manager) {}
    RunningTransform(const RunningTransform&) = delete;
    RunningTransform& operator=(const RunningTransform&) = delete;

    /// ModeGrab, ModeRotate or ModeSize, or nothing.
    std::optional<ModeBit> Kind() const { return Running; }
    /// It has taken its first step.
    bool HasMoved() const { return Running && !FirstStepDue; }

    /// Ends the one that is running and keeps its result, then begins one of kind `mode`. Its steps measure
    /// from `start`, where its key was pressed, or else from where the first step is taken.
    void Start(ModeBit mode, std::optional<ViewPointer> start);

    /// The first step backs the scene up in the copy buffer. Steps measure in the view where the transform
    /// began, wherever the pointer has gone since; but once that view is gone, or shows the scene otherwise
    /// than before, the pointer takes hold of the object anew in the view of the step, where both are now.
    const TransformAnchor& BeginStep(const ViewPointer& step);
    void EndStep();
    /// The pointer has gone on where no step followed it, as a drag of a view's camera takes it: the next
    /// step takes hold of the object anew where it is, in its own view.
    void TakeHoldAnew();
    /// What the last step measured from, and in which view.
    const TransformAnchor& StepAnchor() const { return Anchor; }

    /// Ends it, and keeps the result.
    void Finish();
    /// Ends it, and puts the current object back. The rest of the scene is left alone.
    void Cancel();

private:
    /// Only steps have touched the current object since the backup was made.
    bool BackupHolds() const;

    Object_Manager& Manager;
    std::optional<ModeBit> Running;
    bool FirstStepDue = false;
    std::optional<ViewPointer> StartedAt;
    TransformAnchor Anchor{};
    Pose AfterLastStep{};
};
