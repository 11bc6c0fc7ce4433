// The backup that the steps of a grab, rotate or size start from, and that cancelling returns to.
#pragma once

#include <vector>

#include "core/scene/object_manager.h"

/// All that a transform reads or writes of the current object.
struct Pose {
    int ID = 0;
    Point3d COR, SIZ;
    Matrix4 MRM{};
    std::vector<Point3d> Points;  ///< The local control points.
    std::vector<int> Selected;    ///< The indexes of the selected ones.

    Point3d InWorld(int index) const { return MRM * Scaled(Points[index], SIZ) + COR; }
    bool operator==(const Pose&) const = default;
};

/// The backup itself is the scene manager's copy buffer. Not every transform captures the input, so panes,
/// popups and other views may edit the scene between two steps; this class keeps their edits safe.
class TransformBackup {
public:
    explicit TransformBackup(Object_Manager* manager) : Manager(manager) {}

    void Make();
    /// The current object as it is in the backup.
    Pose Start() const;
    /// Notes the current object as a step has left it.
    void StepDone();

    /// The copy buffer holds this backup, and only steps have touched the current object since it was made.
    bool IsFresh() const;
    /// If the backup is fresh, puts the current object back, for the caller to evaluate. The rest of the
    /// scene is left alone.
    void Restore();

private:
    static inline int BackupsMade = 0;

    Object_Manager* Manager;
    int Number = -1;  ///< BackupsMade, when this backup was made.
    Pose AfterLastStep;
};
