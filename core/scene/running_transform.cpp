#include "core/scene/running_transform.h"

#include "core/scene/object_manager.h"

namespace {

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

/// A step taken in another view measures in the one where the transform began, as long as the layout that
/// placed that one holds. An area of no size measures nothing, and leaves the steps to the view they are
/// taken in.
bool MeasuresIn(const ViewMapping& began, const ViewMapping& step) {
    const ViewIdentity &a = began.Identity, &b = step.Identity;
    return began.Area.HasArea() && a.Layout == b.Layout && a.Pane != b.Pane;
}

}  // namespace

void RunningTransform::Start(ModeBit mode, std::optional<ViewPointer> start) {
    Finish();
    Running = mode;
    FirstStepDue = true;
    StartedAt = std::move(start);
}

bool RunningTransform::BackupHolds() const { return HasMoved() && CurrentPose(Manager) == AfterLastStep; }

const TransformAnchor& RunningTransform::BeginStep(const ViewPointer& step) {
    std::optional<ViewMapping> began = Anchor.View;
    if (FirstStepDue) began = StartedAt ? std::optional(StartedAt->View) : std::nullopt;
    const ViewMapping& view = began && MeasuresIn(*began, step.View) ? *began : step.View;

    // If something else has changed the object meanwhile, the transform starts again from what it finds.
    if (!BackupHolds()) {
        Manager.CopyList(ListCopyBuffer, ListScene, /*keepSrcCurrent=*/true);
        EndStep();
        // The pointer of the key holds only in the view that it was pressed in, as that view showed the scene
        // then.
        const bool keyHolds = FirstStepDue && StartedAt && view == StartedAt->View;
        Anchor = {AfterLastStep, keyHolds ? StartedAt->Pointer : step.Pointer, view};
        FirstStepDue = false;
    } else if (view != Anchor.View) {
        Anchor = {AfterLastStep, step.Pointer, view};
    }
    return Anchor;
}

void RunningTransform::EndStep() { AfterLastStep = CurrentPose(Manager); }

void RunningTransform::TakeHoldAnew() {
    // A view of no area measures nothing, so the next step measures in its own view, from where it is.
    StartedAt.reset();
    Anchor.View = {};
}

void RunningTransform::Finish() {
    Running.reset();
    FirstStepDue = false;
    StartedAt.reset();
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
