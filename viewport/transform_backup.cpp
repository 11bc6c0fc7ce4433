/*
 * Copies the scene to the copy buffer and puts the current object back from there, provided a
 * shared counter and a compared pose show that nothing else intervened.
 */
#include "viewport/transform_backup.h"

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

}  // namespace

void TransformBackup::Make() {
    Manager->CopyList(ListCopyBuffer, ListScene, /*keepSrcCurrent=*/true);
    // A later Make by another instance overwrites the same buffer: with Number 1 here and
    // BackupsMade at 2, IsFresh is false.
    Number = ++BackupsMade;
    StepDone();
}

Pose TransformBackup::Start() const {
    // CurrentPose reads the selected list, so the scene must be selected again before returning.
    Manager->SelectList(ListCopyBuffer);
    Pose start = CurrentPose(*Manager);
    Manager->SelectList(ListScene);
    return start;
}

void TransformBackup::StepDone() { AfterLastStep = CurrentPose(*Manager); }

bool TransformBackup::IsFresh() const {
    return Number == BackupsMade && CurrentPose(*Manager) == AfterLastStep;
}

void TransformBackup::Restore() {
    if (!IsFresh()) return;
    const Pose start = Start();
    Manager->COR(start.ID, start.COR);
    Manager->SIZ(start.ID, start.SIZ);
    Manager->UpdateMRM(start.ID, start.MRM);
    // Points holds the whole grid, selected or not, so i indexes it directly.
    for (int i : start.Selected) Manager->CP(start.ID, i, start.Points[i]);
    Manager->ReCalcTssPts(start.ID);
}
