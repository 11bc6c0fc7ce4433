// The little that has to be asked of the X server, or told to it, past SDL.
#pragma once

#include <optional>

struct WindowSize {
    int W, H;

    bool operator==(const WindowSize&) const = default;
};

/// Each does nothing, or gives nothing, unless SDL has a window open on X11.
class XWindow {
public:
    /// The file descriptor that becomes readable when the server has sent something.
    static std::optional<int> Connection();
    /// The size that the window manager has granted. SDL 1.2 draws in a window inside that one, and misses
    /// an answer that differs from what it asked for; sdl12-compat doesn't, and gives nothing here.
    static std::optional<WindowSize> GrantedSize();
    /// Has the server repeat a held key without releases in between. SDL 1.2 sees through those only if the
    /// next press has come by the time it looks.
    static void RepeatWithoutReleases();
    /// Has the program end at once, with status 1, when the connection to the server breaks. Xlib would call
    /// exit, whose handlers include SDL_Quit, which sdl12-compat spends waiting on the dead connection.
    static void EndWhenTheServerGoes();
    /// Tells SDL of a release that it will never get. Until then sdl12-compat ignores that button's presses.
    static void ReleaseButton(int button, int x, int y);
};
