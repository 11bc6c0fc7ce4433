#include "shell/app/event_loop.h"

#include <cstdio>

#include "platform/key_table.h"
#include "platform/video.h"
#include "platform/wait_for_event.h"
#include "shell/wm/idle.h"

void EventLoop::ProcessEvents() {
    SDL_Event event;
    if (PIdle::_Callback)
        PIdle::_Callback();
    else if (WaitForEvent(event))
        Handle(event);
    while (SDL_PollEvent(&event)) Handle(event);
    Wm.Update();
}

void EventLoop::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_ACTIVEEVENT:
        case SDL_VIDEOEXPOSE: Wm.Visibility(); break;
        case SDL_KEYDOWN:
            KeyTable::KS = event.key.keysym;
            Wm.Key(LastX, LastY, event.key.state == SDL_PRESSED);
            break;
        case SDL_KEYUP: KeyTable::KS.sym = SDLK_UNKNOWN; break;
        case SDL_MOUSEMOTION:
            if (ButtonHeld) {
                Wm.Motion(event.motion.x, event.motion.y);
            } else {
                LastX = event.motion.x;
                LastY = event.motion.y;
                Wm.PassiveMotion(LastX, LastY);
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            Wm.Mouse(event.button.button, event.button.state, event.button.x, event.button.y);
            ButtonHeld = event.button.state == SDL_PRESSED;
            break;
        case SDL_VIDEORESIZE:
            if (SetMode(event.resize.w, event.resize.h)) FitWindow();
            break;
        default: break;  // the close button too: the only way out is the quit popup
    }
}

bool EventLoop::SetMode(int width, int height) const {
    if (Video::SetMode(width, height, FullScreen)) return true;
    std::fprintf(stderr, "Video mode set failed: %s\n", SDL_GetError());
    return false;
}

void EventLoop::FitWindow() {
    const SDL_Surface& screen = *SDL_GetVideoSurface();
    std::printf("res: %dx%d\n", screen.w, screen.h);
    if (screen.h > 1) Wm.Reshape(screen.w, screen.h);
}
