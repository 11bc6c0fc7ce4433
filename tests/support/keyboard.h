// Keys taken as the event loop has the key table take them.
#pragma once

#include "platform/key_table.h"

/// Lets go of every key, and presses `symbol` with the modifiers of the mask held.
inline void PressKey(SDLKey symbol, int modifiers = KMOD_NONE, Uint16 character = 0) {
    KeyTable::ReleaseAll();
    KeyTable::Press({0, symbol, SDLMod(modifiers), character});
}

/// Presses `symbol` while the keys held stay held.
inline void HoldKey(SDLKey symbol) { KeyTable::Press({0, symbol, KeyTable::KS.mod, 0}); }

/// Lets go of a key, by default the one pressed last. The others held stay held.
inline void ReleaseKey(SDLKey symbol = KeyTable::KS.sym) { KeyTable::Release(symbol); }
