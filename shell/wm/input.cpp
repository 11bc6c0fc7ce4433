// Which pane gets an event, and what becomes of its reply.
#include <SDL.h>

#include <utility>

#include "platform/key_table.h"
#include "shell/wm/window_manager.h"
#include "viewport/cursors.h"

namespace {

/// Where a pane's button and drag coordinates start.
std::pair<int, int> Origin(const PWM_Base& pane) {
    return pane.Type == PaneBar ? std::pair{0, 0} : std::pair{pane.X, pane.Y};
}

}  // namespace

PWM_Base* PWM::PaneAt(int x, int y) const {
    return List.Find(
        [&](const PWM_Base& pane) { return pane.Visible && PGUtils::Inside(x, y, pane.Bounds()); });
}

PWM_Base* PWM::Receiver(int x, int y) const { return Captured ? List.GetWindowPtr(CaptureID) : PaneAt(x, y); }

// The pane that would get the key knows whether its repeats are worth acting on, so that where a held key
// ends is not left to chance.
bool PWM::ActsAgain(int x, int y) const {
    const PWM_Base* pane = Receiver(x, y);
    return pane && pane->ActsAgainWhenHeld();
}

void PWM::Key(int x, int y, bool pressed) {
    if (!pressed || (KeyTable::Repeated && !ActsAgain(x, y))) return;
    SelfDestructCheck();

    // A transform belongs to no pane: it can begin without a capture, and outlast one. Until it ends it holds
    // the keys, whatever has been clicked meanwhile: the application's own stay from the panes, and do
    // nothing.
    const bool transforming = Scene.Transform.Kind().has_value();
    if (KeyTable::KS.sym == SDLK_ESCAPE && transforming) {
        Scene.Transform.Cancel();
        EndCapture();
        return RefreshAll();
    }

    PWM_Base* pane = Receiver(x, y);
    if ((transforming || !Captured) && !(pane && pane->Editing()) && GlobalKey(x, y, /*act=*/!transforming))
        return;
    if (pane) ProcessResponse(pane->Key(PointerX, PointerY), pane->ID);
}

void PWM::Mouse(int button, int state, int x, int y) {
    CatchUp();
    const bool closedSomething = SelfDestructCheck();
    PointerX = x;
    PointerY = y;
    // The click that closes a pane must not end on whatever widget lay under it, and a press that no pane
    // heard has a release that none hears either.
    if (state == SDL_RELEASED && (Unheard.erase(button) || closedSomething)) return;

    // A capture that holds no button keeps the keys and the pointer's motion, but what a press begins, it
    // begins in the pane where it is.
    const PWM_Base* captor = Captured ? List.GetWindowPtr(CaptureID) : nullptr;
    const bool freesCapture = state == SDL_PRESSED && captor && !captor->HoldsButtons();
    PWM_Base* pane = freesCapture ? PaneAt(x, y) : Receiver(x, y);
    if (!pane) return;
    const auto [left, top] = Origin(*pane);

    // While a transform runs, a press reaches only a pane that acts on it then. Anywhere else it presses
    // nothing, and a left one keeps the transform's result.
    if (state == SDL_PRESSED && Scene.Transform.Kind() &&
        !pane->ActsDuringTransforms(button, x - left, y - top)) {
        Unheard.insert(button);
        if (button != SDL_BUTTON_LEFT) return;
        Scene.Transform.Finish();
        if (freesCapture) EndCapture();
        UpdateType(PaneModelView);
        return RefreshType(PaneMainPanel);
    }
    if (freesCapture) EndCapture();
    ProcessResponse(pane->Mouse(button, state, x - left, y - top), pane->ID);
}

void PWM::Motion(int x, int y) {
    SelfDestructCheck();
    if (const PWM_Base* pane = Receiver(x, y))
        Offer({pane->ID, x, y, /*Dragging=*/true}, Captured || pane->Drawn);
}

void PWM::PassiveMotion(int x, int y) {
    SelfDestructCheck();
    PWM_Base* pane = Receiver(x, y);
    if (!pane) return;
    if (!Captured) Hover(*pane);
    Offer({pane->ID, x, y, /*Dragging=*/false}, pane->Drawn || Overlay || pane->Type == PanePopup);
}

// A pane gets one motion between two of its redraws, so that it keeps up with the pointer, and in the end it
// always gets the last.
void PWM::Offer(const PointerMotion& motion, bool now) {
    if (HeldBack && HeldBack->PaneID != motion.PaneID) CatchUp();
    HeldBack = motion;
    if (now) CatchUp();
}

void PWM::CatchUp() {
    const auto motion = std::exchange(HeldBack, std::nullopt);
    PWM_Base* pane = motion ? List.GetWindowPtr(motion->PaneID) : nullptr;
    if (!pane) return;

    const auto [left, top] = Origin(*pane);
    if (motion->Dragging)
        ProcessResponse(pane->Motion(motion->X - left, motion->Y - top), pane->ID);
    else
        pane->Passive(motion->X - pane->X, motion->Y - pane->Y);
    pane->Drawn = pane->Count == 0;  // if no redraw is coming, there is none to wait for
}

void PWM::Hover(PWM_Base& pane) {
    if (pane.ID == HoverID) return;
    Cursors::SetCursor(CursorArrow);
    if (pane.Type != PaneBar) LastPane = pane.ID;
    if (PWM_Base* left = List.GetWindowPtr(HoverID)) left->Active(false);
    HoverID = pane.ID;
    pane.Active(true);
}

void PWM::ProcessResponse(ResponseFlags flags, int id) {
    // What the pane did may have replaced what others show, before any of them gets another event.
    ReloadOutdated();
    if (flags & ResponseRedrawAll) RefreshAll();
    if (flags & ResponseCapture) {
        Captured = true;
        CaptureID = id;
    }
    if (flags & ResponseOverlay) Overlay = true;
    // A pane that has just opened a popup is hidden, and must not keep the input from it.
    if (flags & ResponseRelease || !List.GetWindowPtr(id)->Visible) EndCapture();
}

void PWM::EndOverlay() {
    if (Overlay) EndCapture();
}

void PWM::EndCapture() {
    Overlay = false;
    if (std::exchange(Captured, false)) List.GetWindowPtr(CaptureID)->CaptureEnded();
}
