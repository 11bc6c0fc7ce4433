// The last key press, which the event loop writes and every layer above reads.
#pragma once

#include <SDL.h>

#include <set>
#include <utility>

class KeyTable {
public:
    static constexpr std::pair<SDLKey, int> Modifiers[] = {
        {SDLK_LSHIFT, KMOD_LSHIFT}, {SDLK_RSHIFT, KMOD_RSHIFT}, {SDLK_LCTRL, KMOD_LCTRL},
        {SDLK_RCTRL, KMOD_RCTRL},   {SDLK_LALT, KMOD_LALT},     {SDLK_RALT, KMOD_RALT},
    };

    /// Any key release sets the symbol to SDLK_UNKNOWN. A modifier is in the mask from its own press to its
    /// own release.
    static inline SDL_keysym KS{};
    static inline bool Repeated = false;  ///< That key has been down since an earlier press.

    /// Its bit in a modifier mask; 0 for a key that is no modifier.
    static int ModifierBit(SDLKey key);

    /// False if the press is no news: a modifier that repeats, as it does on sdl12-compat.
    static bool Press(SDL_keysym key);
    static void Release(SDLKey key);
    static void ReleaseAll();
    static bool AnyHeld() { return !Held.empty(); }
    static bool Down(SDLKey key) { return Held.contains(key); }

    /// The key's character in Latin-1; 0 if it has none there.
    static char Latin1();

    // The modifier itself was the last key pressed, and no key has been released since.
    static bool ShiftKey() { return KS.sym == SDLK_LSHIFT || KS.sym == SDLK_RSHIFT; }
    static bool CtrlKey() { return KS.sym == SDLK_LCTRL || KS.sym == SDLK_RCTRL; }
    static bool AltKey() { return KS.sym == SDLK_LALT || KS.sym == SDLK_RALT; }

    // The modifier was held when the last key was pressed, and still is.
    static bool ShiftInMask() { return KS.mod & KMOD_SHIFT; }
    static bool CtrlInMask() { return KS.mod & KMOD_CTRL; }
    static bool AltInMask() { return KS.mod & KMOD_ALT; }

private:
    static inline std::set<SDLKey> Held;
};
