// What must hold whatever the user has done. Each check fails the running test if it doesn't.
#pragma once

#include <SDL.h>

#include <set>

#include "core/math/vertex_ops.h"
#include "shell/wm/window_manager.h"
#include "tests/random_input/tour.h"
#include "tests/support/spot.h"

/// Input and the idle step belong to panes that exist and can be seen, and no drag or editing is stuck.
void CheckInput(const PWM& wm);
/// Every pixel of the window belongs to one pane or to the bars, and no pane holds on to a bar that is gone.
void CheckTiling(const PWM& wm);
/// The current object exists, and every number that is stored or drawn is finite.
void CheckNumbers(const Object_Manager& scene);
/// What the panes show is what the next act will use: the current object is a selected one, or there is
/// none, and every control of the control panel and of the render page holds the value in force.
void CheckShown(const PWM& wm);
/// Saves the scene as `file`, loads that into an empty scene and compares the two.
void CheckRoundTrip(PWM& wm, const std::string& file);
/// A redraw of every pane leaves the screen as it was: no pane shows a stale picture. Unless something draws
/// over the panes' pictures for a while, as a transform, a render, the rubber band or a dragged bar does.
void CheckRedrawn(PWM& wm, Tour& tour);

/// A 3-D view where the window manager has laid it out, and how it shows the scene.
struct LaidOutView {
    int Pane;
    Rect Area;  ///< The 3-D area, in the window.
    Matrix4 Rotation;
    Point3d Pan, PendingAngles;
    float Distance;
    bool Orthographic;

    bool operator==(const LaidOutView&) const = default;
};

/// The 3-D view of the pane under the spot, as the panes are laid out.
std::optional<LaidOutView> ViewAt(const PWM& wm, Spot at);
/// The 3-D view of the pane, if it is one that stays.
std::optional<LaidOutView> ViewOf(const PWM& wm, int id);

/// A turn of the wheel changes nothing, Escape in mid-transform gives the object back, a grab starts where
/// the pointer is, a click that ends a transform changes nothing but its result, a band selects only what
/// lies in the area of its view, every open notes pane shows the notes unless text was typed over them, a
/// popup that is uncovered or refocused leaves the picture beneath it, and a right click with Shift held
/// deselects no object.
class EventCheck {
public:
    explicit EventCheck(Tour& tour) : Log(tour) {}

    /// `handle` gives the event to the program.
    void Follow(PWM& wm, const SDL_Event& event, const std::function<void()>& handle);

private:
    /// What one event does, as the program has it.
    void FollowEvent(PWM& wm, const SDL_Event& event, const std::function<void()>& handle);
    /// Checks the press that ends a transform, and its release.
    void FollowEndingClick(PWM& wm, const SDL_Event& event, const std::function<void()>& handle);
    /// Checks what a rubber band that ends through `handle` selects.
    void FollowBand(PWM& wm, const std::function<void()>& handle);
    /// Checks that through `handle` every open notes pane comes to show the notes in force, unless it holds
    /// text typed over them.
    void FollowNotes(PWM& wm, const std::function<void()>& handle);
    /// Checks the first step of a grab that `handle` takes.
    void FollowGrab(PWM& wm, const std::function<void()>& handle);
    /// Checks that through `handle` the picture outside the open popup stays, or is drawn anew by the panes
    /// beneath.
    void FollowBackdrop(PWM& wm, const std::function<void()>& handle);
    /// Checks that a right click that `handle` gives the program leaves every selected object selected.
    void FollowAddingPick(PWM& wm, const std::function<void()>& handle);

    Tour& Log;
    /// The keys that the user holds down. Those held when the window loses the focus are as good as let go,
    /// since the program hears nothing of them from then on.
    std::set<SDLKey> Held;
    /// The buttons that the program takes to be held down: those pressed and not let go, until the window
    /// loses the focus.
    std::set<int> Buttons;
    Spot Pointer{0, 0};  ///< As the program has it from the last event that moved it or pressed a button.
    /// Where the pointer was when the running grab began, until the grab takes its first step.
    std::optional<Spot> GrabbedAt;
    std::optional<LaidOutView> GrabbedIn;  ///< The view that took the input then.
    /// The current object before the transform moved it. Nothing once something else has changed it too.
    std::optional<std::vector<double>> Untransformed;
    /// The button of a press that ended a transform, until its release, and whether all but the transform's
    /// result is still as it was before the press.
    std::optional<std::pair<int, std::function<bool()>>> EndingClick;
    std::optional<LaidOutView> BandIn;  ///< The view where the running band began.
    /// The notes panes that show what was typed over the notes in force, and the texts that such panes left
    /// when they closed.
    std::set<int> TypedOver;
    std::set<std::string> Drafts;
    std::map<int, std::string> NotesPanes;  ///< What each notes pane showed after the last event.
};
