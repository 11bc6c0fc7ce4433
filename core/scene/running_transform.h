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

/// All that decides where a view shows a point of the world.
struct ViewMapping {
    Matrix4 WorldToClip;
    ViewportRect Area;

    bool operator==(const ViewMapping&) const = default;
};

/// The object and the pointer that a step measures from.
struct TransformAnchor {
    Pose Object;
    Point3d DragStart;  ///< The pointer, in pixels from the lower left of the window.
    ViewMapping View;
};

/// The scene manager keeps it beside the modes, which say whether one is running and of what kind. Like them
/// it is shared by all views, and it outlasts the one that it began in. Not every transform captures the
/// input, so panes and popups may edit the scene between two steps; their edits are kept.
class RunningTransform {
public:
    explicit RunningTransform(Object_Manager& manager) : Manager(manager) {}
    RunningTransform(const RunningTransform&) = delete;
    RunningTransform& operator=(const RunningTransform&) = delete;

    /// The mode that is switched on, if any.
    std::optional<ModeBit> Kind() const;
    /// It has taken its first step.
    bool HasMoved() const { return Kind() && !FirstStepDue; }

    /// Ends the one that is running and keeps its result, then switches `mode` on. The first step measures
    /// from `pointer`, in pixels from the lower left of the window, or else from where that step is taken.
    void Start(ModeBit mode, std::optional<Point3d> pointer);

    /// The first step backs the scene up in the copy buffer. Whenever the view is another than at the last
    /// step, the pointer takes hold of the object anew, where both are now. `pointer` is in pixels from the
    /// lower left of the window.
    const TransformAnchor& BeginStep(const ViewMapping& view, Point3d pointer);
    void EndStep();

    /// Ends it, and keeps the result.
    void Finish();
    /// Ends it, and puts the current object back. The rest of the scene is left alone.
    void Cancel();

private:
    /// Only steps have touched the current object since the backup was made.
    bool BackupHolds() const;

    Object_Manager& Manager;
    bool FirstStepDue = false;
    /// Where the first step measures from, if not from its own pointer.
    std::optional<Point3d> StartPointer;
    TransformAnchor Anchor{};
    Pose AfterLastStep{};
};
