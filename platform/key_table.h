// The keys that are down, and the last key press, which the event loop writes and every layer above reads.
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

    /// Any key release sets the symbol to SDLK_UNKNOWN. The mask is that of the modifiers held, whatever has
    /// been pressed or let go since they went down.
    static inline SDL_keysym KS{};
    static inline bool Repeated = false;  ///< That key has been down since an earlier press.

    /// Its bit in a modifier mask; 0 for a key that is no modifier.
    static int ModifierBit(SDLKey key);

    /// The other modifiers held are those that the mask of a first press names. False if the press is no
    /// news: a modifier that repeats, as it does on sdl12-compat.
    static bool Press(SDL_keysym key);
    static void Release(SDLKey key);
    static void ReleaseAll();
    static bool AnyHeld() { return !Held.empty(); }
    static bool Down(SDLKey key) { return Held.contains(key); }

    /// The key's character in Latin-1; 0 if it has none there.
    static char Latin1();

    // Whether one of the two keys is held.
    static bool ShiftInMask() { return KS.mod & KMOD_SHIFT; }
    static bool CtrlInMask() { return KS.mod & KMOD_CTRL; }
    static bool AltInMask() { return KS.mod & KMOD_ALT; }

private:
    /// Writes the mask of the modifiers held into KS.
    static void KeepMask();

    static inline std::set<SDLKey> Held;
};
