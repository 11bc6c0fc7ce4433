// The key bindings of a 3-D view.
#include <algorithm>

#include "platform/key_table.h"
#include "viewport/cursors.h"
#include "viewport/model_view.h"
#include "viewport/trackball.h"

namespace {

constexpr double KeypadTurnDegrees = 10;
constexpr float KeypadZoomFactor = 1.025f;

// The views with z upwards, as Euler angles.
constexpr Point3d FrontView{-90, 0, 0}, SideView{0, -90, -90};

// The keys that zoom and turn the view by a step.
constexpr SDLKey SteppingKeys[] = {SDLK_KP_MINUS, SDLK_KP_PLUS, SDLK_KP2, SDLK_KP4, SDLK_KP6, SDLK_KP8};

}  // namespace

// Escape and b come before the test for the rubber band, so that a band that is up can still be
// given up or started anew.
ResponseFlags ModelView::Key(int x, int y) {
    if (KeyTable::KS.sym == SDLK_ESCAPE) return Cancel();
    if (KeyTable::KS.sym == SDLK_b) return StartBorder();
    // Under the rubber band the picture stands still, so it must go on showing what the band will pick.
    if (Manager->Mode(ModeBorder)) return ResponseNone;

    // The three handlers share no key, so at most one of them acts on a press.
    CameraKey();
    // What a transform moves is settled by its first step.
    if (!Manager->Transform.HasMoved()) VertexKey();
    return Manager->CurrentID ? TransformKey(x, y) : ResponseNone;
}

// Keys that toggle, such as z, must stay out of the table, since each repeat would undo the one
// before.
bool ModelView::KeySteps() {
    return std::ranges::find(SteppingKeys, KeyTable::KS.sym) != std::end(SteppingKeys);
}

void ModelView::CameraKey() {
    switch (KeyTable::KS.sym) {
        case SDLK_c:
            // Pan is the negated view centre, so an object centred at (1, 2, 3) gives (-1, -2, -3)
            // and moves to the middle of the view.
            if (Manager->CurrentID) Pan = -Manager->GetCOR(Manager->CurrentID);
            break;
        case SDLK_z: Shaded = !Shaded; break;
        case SDLK_KP1: SetView(VertexOps::Euler2Matrix(FrontView)); break;
        case SDLK_KP3: SetView(VertexOps::Euler2Matrix(SideView)); break;
        // Resets the pan as well as the rotation; keypad 7 resets the rotation alone.
        case SDLK_KP9: Pan = {}; [[fallthrough]];
        case SDLK_KP7: SetView(VertexOps::IdentMatrix()); break;
        case SDLK_KP2: Trackball::Tilt(-KeypadTurnDegrees, PendingAngles, ViewMatrix); break;
        case SDLK_KP8: Trackball::Tilt(KeypadTurnDegrees, PendingAngles, ViewMatrix); break;
        case SDLK_KP4: Trackball::Turn(-KeypadTurnDegrees, PendingAngles, ViewMatrix); break;
        case SDLK_KP6: Trackball::Turn(KeypadTurnDegrees, PendingAngles, ViewMatrix); break;
        case SDLK_KP5: Orthographic = !Orthographic; break;
        case SDLK_KP_MULTIPLY: ShowAxes = !ShowAxes; break;
        // The factor applies to the distance, so minus backs away: -20 becomes -20.5. Plus uses
        // the reciprocal and thus takes back one step of minus.
        case SDLK_KP_MINUS: Zoom(KeypadZoomFactor); break;
        case SDLK_KP_PLUS: Zoom(1 / KeypadZoomFactor); break;
        default: break;
    }
}

void ModelView::VertexKey() {
    const int id = Manager->CurrentID;
    switch (KeyTable::KS.sym) {
        case SDLK_TAB:
            if (KeyTable::ShiftInMask()) {
                Manager->Mode(ModeEdit, true);
            } else if (id || Manager->Mode(ModeEdit)) {  // in that mode no object could be picked
                // Done before the switch, so that no selected vertices are carried into the mode
                // or out of it.
                Manager->DeactivateAllv(id);
                Manager->Mode(ModeEdit, !Manager->Mode(ModeEdit));
                Cursors::SetCursor(Manager->Mode(ModeEdit) ? CursorHollowCross : CursorArrow);
            }
            break;
        case SDLK_a:
            // With only some vertices selected, the first press clears them and the second selects
            // all.
            if (Manager->ActiveVertices(id))
                Manager->DeactivateAllv(id);
            else
                Manager->ActivateAllv(id);
            break;
        default: break;
    }
}

ResponseFlags ModelView::TransformKey(int x, int y) {
    switch (KeyTable::KS.sym) {
        case SDLK_g: StartTransform(ModeGrab, x, y); return ResponseCapture;
        case SDLK_r: StartTransform(ModeRotate, x, y); return ResponseCapture;
        // Unlike the other two, sizing does not ask for the input to be captured.
        case SDLK_s: StartTransform(ModeSize, x, y); return ResponseNone;
        case SDLK_d:
            if (KeyTable::ShiftInMask()) Duplicate(x, y);
            return ResponseNone;
        default: return ResponseNone;
    }
}

void ModelView::Duplicate(int x, int y) {
    // Must come first: with a grab of the original still running, StartTransform below would see
    // its own mode and return without taking hold of the copy.
    ClearModes();
    const int copy = Manager->CreateDuplicate(Manager->CurrentID);
    // Before the copy is activated, or it would be deactivated along with the rest.
    Manager->DeactivateAllo();
    Manager->CurrentID = copy;
    Manager->Active(copy, true);
    StartTransform(ModeGrab, x, y);
}
