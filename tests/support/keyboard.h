// Sets the last key press as the event loop would.
#pragma once

#include "platform/key_table.h"

inline void PressKey(SDLKey symbol, int modifiers = KMOD_NONE, Uint16 character = 0) {
    KeyTable::KS = {0, symbol, SDLMod(modifiers), character};
}

inline void ReleaseKey() { KeyTable::KS.sym = SDLK_UNKNOWN; }
