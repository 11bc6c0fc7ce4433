// From SDL's events to the window manager, which gets the same whichever SDL 1.2 library runs.
#pragma once

#include <SDL.h>

#include <optional>
#include <set>

#include "platform/x_window.h"
#include "shell/wm/window_manager.h"

class EventLoop {
public:
    EventLoop(PWM& wm, bool fullScreen) : Wm(wm), FullScreen(fullScreen) {}

    /// One pass: the idle step, or else the wait for an event; every pending event; and the pass's end.
    void ProcessEvents();
    void Handle(const SDL_Event& event);
    /// Takes the window's newest size, and redraws once.
    void EndPass();

    /// Opens the window, or gives it a new size. Says why if it can't.
    bool SetMode(int width, int height) const;
    /// Lays the panes out for the size that the window has got.
    void FitWindow();

private:
    void PointAt(Sint16 x, Sint16 y);
    void Motion();
    void Button(int button, int state);
    /// The releases of all that is held will go to some other window.
    void LoseFocus();

    PWM& Wm;
    bool FullScreen;
    std::optional<WindowSize> NewSize;  ///< Setting the mode for each one of a pass would make more of them.
    std::set<int> Buttons;              ///< Those that are down. The pointer drags while any is.
    int X = 0, Y = 0;                   ///< The pointer.
    int LastX = 0, LastY = 0;           ///< At the last motion with no button held. Keys are pressed there.
};
