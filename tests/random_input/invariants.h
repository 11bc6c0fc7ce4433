// What must hold whatever the user has done. Each check fails the running test if it doesn't.
#pragma once

#include "shell/wm/window_manager.h"

/// Input and the idle step belong to panes that exist and can be seen, and no drag or editing is stuck.
void CheckInput(const PWM& wm);
/// Every pixel of the window belongs to one pane or to the bars, and no pane holds on to a bar that is gone.
void CheckTiling(const PWM& wm);
/// The current object exists, and every number that is stored or drawn is finite.
void CheckNumbers(const Object_Manager& scene);
/// Saves the scene as `file`, loads that into an empty scene and compares the two.
void CheckRoundTrip(PWM& wm, const std::string& file);
