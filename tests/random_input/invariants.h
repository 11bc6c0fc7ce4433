// What must hold whatever the user has done. Each check fails the running test if it doesn't.
#pragma once

#include <SDL.h>

#include "shell/wm/window_manager.h"
#include "tests/random_input/tour.h"

/// Input and the idle step belong to panes that exist and can be seen, and no drag or editing is stuck.
void CheckInput(const PWM& wm);
/// Every pixel of the window belongs to one pane or to the bars, and no pane holds on to a bar that is gone.
void CheckTiling(const PWM& wm);
/// The current object exists, and every number that is stored or drawn is finite.
void CheckNumbers(const Object_Manager& scene);
/// Saves the scene as `file`, loads that into an empty scene and compares the two.
void CheckRoundTrip(PWM& wm, const std::string& file);

/// A turn of the wheel changes nothing, and Escape in mid-transform gives the object back.
class EventCheck {
public:
    explicit EventCheck(Tour& tour) : Log(tour) {}

    /// `handle` gives the event to the program.
    void Follow(PWM& wm, const SDL_Event& event, const std::function<void()>& handle);

private:
    Tour& Log;
    /// The current object before the transform moved it. Nothing once something else has changed it too.
    std::optional<std::vector<double>> Untransformed;
};
