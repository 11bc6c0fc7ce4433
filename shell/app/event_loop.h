// From SDL's events to the window manager.
#pragma once

#include <SDL.h>

#include "shell/wm/window_manager.h"

class EventLoop {
public:
    EventLoop(PWM& wm, bool fullScreen) : Wm(wm), FullScreen(fullScreen) {}

    /// One pass: the idle step, or else the wait for an event; every pending event; and one redraw.
    void ProcessEvents();
    void Handle(const SDL_Event& event);

    /// Opens the window, or gives it a new size. Says why if it can't.
    bool SetMode(int width, int height) const;
    /// Lays the panes out for the size that the window has got.
    void FitWindow();

private:
    PWM& Wm;
    bool FullScreen;
    bool ButtonHeld = false;   ///< After the last event of any button.
    int LastX = 0, LastY = 0;  ///< At the last motion with no button held. Keys are pressed there.
};
