#include "platform/key_table.h"

int KeyTable::ModifierBit(SDLKey key) {
    for (const auto& [modifier, bit] : Modifiers)
        if (key == modifier) return bit;
    return 0;
}

bool KeyTable::Press(SDL_keysym key) {
    const bool repeated = !Held.insert(key.sym).second;
    if (repeated && ModifierBit(key.sym)) return false;

    // A repeat comes with the mask of the first press, and SDL 1.2 leaves a modifier out of its own.
    key.mod = repeated ? KS.mod : SDLMod(key.mod | ModifierBit(key.sym));
    KS = key;
    Repeated = repeated;
    return true;
}

void KeyTable::Release(SDLKey key) {
    Held.erase(key);
    KS.sym = SDLK_UNKNOWN;
    KS.mod = SDLMod(KS.mod & ~ModifierBit(key));
}

void KeyTable::ReleaseAll() {
    Held.clear();
    KS = {};
}

char KeyTable::Latin1() {
    constexpr int LastOfLatin1 = 0xFF;
    return KS.unicode <= LastOfLatin1 ? char(KS.unicode) : 0;
}
