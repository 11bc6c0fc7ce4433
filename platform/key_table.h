// The last key press, which the event loop writes and every layer above reads.
#pragma once

#include <SDL.h>

class KeyTable {
public:
    /// Any key release sets the symbol to SDLK_UNKNOWN and leaves the other fields as they were.
    static inline SDL_keysym KS{};

    // The modifier itself was the last key pressed, and no key has been released since.
    static bool ShiftKey() { return KS.sym == SDLK_LSHIFT || KS.sym == SDLK_RSHIFT; }
    static bool CtrlKey() { return KS.sym == SDLK_LCTRL || KS.sym == SDLK_RCTRL; }
    static bool AltKey() { return KS.sym == SDLK_LALT || KS.sym == SDLK_RALT; }

    // The modifier was held when the last key was pressed.
    static bool ShiftInMask() { return KS.mod & KMOD_SHIFT; }
    static bool CtrlInMask() { return KS.mod & KMOD_CTRL; }
    static bool AltInMask() { return KS.mod & KMOD_ALT; }
};
