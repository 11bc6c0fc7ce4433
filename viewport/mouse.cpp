// What the buttons and the pointer's motion do in a 3-D view.
#include "platform/key_table.h"
#include "viewport/model_view.h"
#include "viewport/trackball.h"

namespace {

constexpr int ClickBoxSize = 25;

}  // namespace

void ModelView::Mouse(int button, int state, int x, int y) {
    if (state == SDL_RELEASED)
        Release();
    else
        Press(button, x, y);
}

void ModelView::Press(int button, int x, int y) {
    const bool left = button == SDL_BUTTON_LEFT, middle = button == SDL_BUTTON_MIDDLE;
    const bool steers = middle || (left && LeftPressSteers());
    if ((left || middle) && Manager->Mode(ModeBorder)) {
        BorderSelect::Update(x, y);  // the pointer need not have moved since the band came up
        BorderSelect::Anchor(button);
    } else if (steers && KeyTable::ShiftInMask()) {
        StartPan();
    } else if (steers) {
        Manager->Mode(ModeOrbit, true);
        Orbit(x, y, /*start=*/true);
    } else if (button == SDL_BUTTON_RIGHT) {
        Select(x, y, ClickBoxSize, ClickBoxSize, KeyTable::CtrlInMask() ? PickTypeEdge : PickTypeNearest);
    } else if (left) {
        EndDrag();  // the window manager has kept the result of a running transform
    }
}

void ModelView::Release() {
    if (Manager->Mode(ModeBorder)) MouseBorderSelect(BorderSelect::GetRegion());
    // A grab outlasts the release, because the click on a popup's item can begin one.
    if (Manager->Mode(ModeGrab))
        EndDrag();
    else
        ClearModes();
}

void ModelView::Motion(int x, int y) {
    // The pointer's way while it steers the camera is no step of a transform.
    if (Manager->Mode(ModeOrbit) || Manager->Mode(ModePan)) Manager->Transform.TakeHoldAnew();
    if (Manager->Mode(ModeOrbit))
        Orbit(x, y, /*start=*/false);
    else if (Manager->Mode(ModePan))
        Translate(TranslatePan, x, y);
    else if (Manager->Mode(ModeBorder))
        BorderSelect::Update(x, y);
}

bool ModelView::Passive(int x, int y) {
    if (Manager->Mode(ModeGrab))
        MouseGrab(x, y);
    else if (Manager->Mode(ModeRotate))
        MouseRotate(x, y);
    else if (Manager->Mode(ModeSize))
        MouseSize(x, y);
    else if (Manager->Mode(ModeBorder))
        BorderSelect::Update(x, y);
    else
        return false;
    return true;
}

void ModelView::Orbit(int x, int y, bool start) {
    if (Manager->TrackballToggle)
        Trackball::TrackballA(x, y, Viewport.W, Viewport.H, start, PendingAngles, Manager->TrackballSpeed);
    else
        Trackball::TrackballB(x, y, start, PendingAngles, ViewMatrix, Manager->TrackballSpeed);
}
