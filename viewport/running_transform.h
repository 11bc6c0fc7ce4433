// The grab, rotate or size that is under way: what its steps start from, and what cancelling returns to.
#pragma once

#include <optional>
#include <vector>

#include "core/model/object_wc.h"
#include "core/scene/object_manager.h"
#include "platform/viewport_rect.h"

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
    Point3d DragStart;  ///< In the world for a grab, otherwise in pixels.
    ViewMapping View;
};

/// Like the modes, it is shared by all views, and it outlasts the one that it began in. Not every transform
/// captures the input, so panes and popups may edit the scene between two steps; their edits are kept.
class RunningTransform {
public:
    explicit RunningTransform(Object_Manager* manager) : Manager(manager) {}

    /// The mode that is switched on, if any.
    std::optional<ModeBit> Kind() const;
    /// It has taken its first step, which Object_Manager::TransformStart announces.
    bool HasMoved() const { return Kind() && !Manager->TransformStart; }

    /// The first step backs the scene up in the copy buffer. Whenever the view is another than at the last
    /// step, the pointer takes hold of the object anew, where both are now.
    const TransformAnchor& BeginStep(const ViewMapping& view, Point3d pointer);
    void EndStep();

    /// Ends it, and keeps the result.
    void Finish();
    /// Ends it, and puts the current object back. The rest of the scene is left alone.
    void Cancel();

private:
    /// Only steps have touched the current object since the backup was made.
    bool BackupHolds() const;

    static inline TransformAnchor Anchor{};
    static inline Pose AfterLastStep{};

    Object_Manager* Manager;
};
