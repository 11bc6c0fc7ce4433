#include "platform/key_table.h"

int KeyTable::ModifierBit(SDLKey key) {
    for (const auto& [modifier, bit] : Modifiers)
        if (key == modifier) return bit;
    return 0;
}

bool KeyTable::Press(SDL_keysym key) {
    const bool repeated = !Held.insert(key.sym).second;
    if (repeated && ModifierBit(key.sym)) return false;

    // The mask of a first press is SDL's word on the other modifiers: it knows of those that went down while
    // another window had the keyboard. A repeat comes with the mask of the first press, and SDL 1.2 leaves a
    // modifier out of its own.
    for (const auto& [modifier, bit] : Modifiers) {
        if (repeated || modifier == key.sym) continue;
        if (key.mod & bit)
            Held.insert(modifier);
        else
            Held.erase(modifier);
    }
    KS = key;
    KeepMask();
    Repeated = repeated;
    return true;
}

void KeyTable::Release(SDLKey key) {
    Held.erase(key);
    KS.sym = SDLK_UNKNOWN;
    KeepMask();
}

void KeyTable::ReleaseAll() {
    Held.clear();
    KS = {};
}

char KeyTable::Latin1() {
    constexpr int LastOfLatin1 = 0xFF;
    return KS.unicode <= LastOfLatin1 ? char(KS.unicode) : 0;
}

void KeyTable::KeepMask() {
    int mask = 0;
    for (SDLKey key : Held) mask |= ModifierBit(key);
    KS.mod = SDLMod(mask);
}
