#include "core/scene/running_transform.h"

#include <array>

#include "core/scene/object_manager.h"

namespace {

constexpr std::array TransformModes = {ModeGrab, ModeRotate, ModeSize};

/// The current object, in the current list.
Pose CurrentPose(const Object_Manager& manager) {
    const int id = manager.CurrentID;
    Pose pose{id, manager.GetCOR(id), manager.GetSIZ(id), manager.GetMRM(id), {}, {}};
    const int count = manager.Length(id, DirU) * manager.Length(id, DirV);
    for (int i = 0; i < count; ++i) {
        pose.Points.push_back(manager.GetVERT(id, i, {}));
        if (manager.CheckACTv(id, i)) pose.Selected.push_back(i);
    }
    return pose;
}

}  // namespace

std::optional<ModeBit> RunningTransform::Kind() const {
    for (ModeBit mode : TransformModes)
        if (Manager.Mode(mode)) return mode;
    return std::nullopt;
}

void RunningTransform::Start(ModeBit mode, std::optional<Point3d> pointer) {
    Finish();
    Manager.Mode(mode, true);
    FirstStepDue = true;
    StartPointer = pointer;
}

bool RunningTransform::BackupHolds() const { return HasMoved() && CurrentPose(Manager) == AfterLastStep; }

const TransformAnchor& RunningTransform::BeginStep(const ViewMapping& view, Point3d pointer) {
    // If something else has changed the object meanwhile, the transform starts again from what it finds.
    const bool starts = !BackupHolds();
    if (starts) {
        Manager.CopyList(ListCopyBuffer, ListScene, /*keepSrcCurrent=*/true);
        EndStep();
        Anchor = {AfterLastStep, FirstStepDue ? StartPointer.value_or(pointer) : pointer, view};
        FirstStepDue = false;
    } else if (view != Anchor.View) {
        Anchor = {AfterLastStep, pointer, view};
    }
    return Anchor;
}

void RunningTransform::EndStep() { AfterLastStep = CurrentPose(Manager); }

void RunningTransform::Finish() {
    for (ModeBit mode : TransformModes) Manager.Mode(mode, false);
    FirstStepDue = false;
}

void RunningTransform::Cancel() {
    if (BackupHolds()) {
        Manager.SelectList(ListCopyBuffer);
        const Pose start = CurrentPose(Manager);
        Manager.SelectList(ListScene);

        Manager.COR(start.ID, start.COR);
        Manager.SIZ(start.ID, start.SIZ);
        Manager.UpdateMRM(start.ID, start.MRM);
        for (int i : start.Selected) Manager.CP(start.ID, i, start.Points[i]);
        Manager.ReCalcTssPts(start.ID);
    }
    Finish();
}
