#include "shell/app/event_loop.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "platform/event_queue.h"
#include "platform/key_table.h"
#include "platform/video.h"
#include "shell/wm/idle.h"

namespace {

WindowSize PresentSize() { return {SDL_GetVideoSurface()->w, SDL_GetVideoSurface()->h}; }

}  // namespace

void EventLoop::ProcessEvents() {
    if (PIdle::_Callback)
        PIdle::_Callback();
    else if (!Wm.Lagging())
        EventQueue::Wait();
    while (const auto event = EventQueue::Poll()) Handle(*event);
    EndPass();
}

void EventLoop::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_ACTIVEEVENT:
            if (!event.active.gain && event.active.state & (SDL_APPINPUTFOCUS | SDL_APPACTIVE)) LoseFocus();
            Wm.Visibility();
            break;
        case SDL_VIDEOEXPOSE:
            if (!NewSize && !FullScreen) NewSize = XWindow::GrantedSize();
            Wm.Visibility();
            break;
        case SDL_KEYDOWN:
            Wm.CatchUp();  // under the keys as they were
            Wm.PointerX = X;
            Wm.PointerY = Y;
            if (KeyTable::Press(event.key.keysym)) Wm.Key(LastX, LastY, event.key.state == SDL_PRESSED);
            break;
        case SDL_KEYUP:
            Wm.CatchUp();
            KeyTable::Release(event.key.keysym.sym);
            break;
        case SDL_MOUSEMOTION:
            PointAt(event.motion.x, event.motion.y);
            Motion();
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button > SDL_BUTTON_RIGHT) break;  // the wheel, and the buttons beside it
            PointAt(event.button.x, event.button.y);
            Button(event.button.button, event.button.state);
            break;
        case SDL_VIDEORESIZE: NewSize = {event.resize.w, event.resize.h}; break;
        default: break;  // the close button too: the only way out is the quit popup
    }
}

void EventLoop::EndPass() {
    const auto size = std::exchange(NewSize, std::nullopt);
    if (size && *size != PresentSize() && SetMode(size->W, size->H)) FitWindow();
    Wm.Update();
}

// SDL's positions are unsigned, and sdl12-compat lets those left of the window or above it wrap round.
void EventLoop::PointAt(Sint16 x, Sint16 y) {
    X = std::clamp<int>(x, 0, PresentSize().W - 1);
    Y = std::clamp<int>(y, 0, PresentSize().H - 1);
}

void EventLoop::Motion() {
    if (!Buttons.empty()) return Wm.Motion(X, Y);
    LastX = X;
    LastY = Y;
    // Until the panes are laid out for the window's new size, the pointer's place in the window is no place
    // in any of them.
    const bool layoutDue = NewSize && *NewSize != PresentSize();
    if (!layoutDue) Wm.PassiveMotion(X, Y);
}

void EventLoop::Button(int button, int state) {
    if (state == SDL_PRESSED) {
        // The release of its last press never reached the program: what that press began ends first.
        if (!Buttons.insert(button).second) Wm.Mouse(button, SDL_RELEASED, X, Y);
    } else if (!Buttons.erase(button)) {
        return;  // its drag has been ended already
    }
    Wm.Mouse(button, state, X, Y);
}

void EventLoop::LoseFocus() {
    for (int button : std::set(Buttons)) {
        Button(button, SDL_RELEASED);
        XWindow::ReleaseButton(button, X, Y);
    }
    Wm.EndOverlay();
    KeyTable::ReleaseAll();
}

bool EventLoop::SetMode(int width, int height) const {
    if (Video::SetMode(width, height, FullScreen)) return true;
    std::fprintf(stderr, "Video mode set failed: %s\n", SDL_GetError());
    return false;
}

void EventLoop::FitWindow() {
    const SDL_Surface& screen = *SDL_GetVideoSurface();
    std::printf("res: %dx%d\n", screen.w, screen.h);
    // The new mode has lost the picture. A window too low for a layout keeps the one it has, drawn anew.
    if (screen.h > 1)
        Wm.Reshape(screen.w, screen.h);
    else
        Wm.RefreshAll();
}
