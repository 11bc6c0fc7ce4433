// Which pane gets an event, and what becomes of its reply.
#include <SDL.h>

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

void PWM::Key(int x, int y, bool pressed) {
    if (!pressed) return;
    SelfDestructCheck();
    PointerX = x;
    PointerY = y;
    if (!Captured && GlobalKey(x, y)) return;
    if (PWM_Base* pane = Receiver(x, y)) ProcessResponse(pane->Key(x, y), pane->ID);
}

void PWM::Mouse(int button, int state, int x, int y) {
    const bool closedSomething = SelfDestructCheck();
    PointerX = x;
    PointerY = y;
    // The click that closes a pane must not end on whatever widget lay under it.
    if (closedSomething && state == SDL_RELEASED) return;

    PWM_Base* pane = Receiver(x, y);
    if (!pane) return;
    const auto [left, top] = Origin(*pane);
    ProcessResponse(pane->Mouse(button, state, x - left, y - top), pane->ID);
}

// Without capture a pane gets one motion between two of its redraws, so that it keeps up with the pointer.
void PWM::Motion(int x, int y) {
    SelfDestructCheck();
    PWM_Base* pane = Receiver(x, y);
    if (!pane || (!Captured && !std::exchange(pane->Drawn, false))) return;
    const auto [left, top] = Origin(*pane);
    ProcessResponse(pane->Motion(x - left, y - top), pane->ID);
}

void PWM::PassiveMotion(int x, int y) {
    SelfDestructCheck();
    PWM_Base* pane = Receiver(x, y);
    if (!pane) return;
    if (!Captured) Hover(*pane);
    if (!pane->Drawn && !Overlay && pane->Type != PanePopup) return;
    pane->Passive(x - pane->X, y - pane->Y);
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
    if (flags & ResponseRedrawAll) RefreshAll();
    if (flags & ResponseCapture) {
        Captured = true;
        CaptureID = id;
    }
    if (flags & ResponseOverlay) Overlay = true;
    // A pane that has just opened a popup is hidden, and must not keep the input from it.
    if (flags & ResponseRelease || !List.GetWindowPtr(id)->Visible) EndCapture();
}

void PWM::EndCapture() {
    Overlay = false;
    if (std::exchange(Captured, false)) List.GetWindowPtr(CaptureID)->CaptureEnded();
}
