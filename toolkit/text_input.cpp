/*
 * Edits a single line of text behind a prefix that can't be edited. Clicks switch Active on and
 * off, and keys change Text at Cursor. Owners may also write Text directly, so both drawing and
 * key handling clamp the cursor before they use it. Overflowed follows each change made here, and
 * ValueText keeps the last printed number so that Retyped can tell whether the user changed it.
 */
#include "toolkit/text_input.h"

#include <algorithm>

#include "platform/format.h"
#include "platform/key_table.h"
#include "toolkit/paint.h"
#include "toolkit/text.h"
#include "toolkit/window.h"

void PTK_TextInput::SetText(std::string_view text) {
    Text = text.substr(0, MaxLength);
    Overflowed = text.size() > MaxLength;
    Cursor = Text.size();
    MarkDirty();
}

void PTK_TextInput::Value(float value) {
    Text = ValueText = Format("%f", value);
    Overflowed = false;
    MarkDirty();
}

// std::string throws for a position beyond its end, so this must come before the cursor is used as
// one.
void PTK_TextInput::ClampCursor() { Cursor = std::clamp<int>(Cursor, 0, Text.size()); }

void PTK_TextInput::Draw() {
    ptku_Button::Sunken(Bounds(), Color);
    const int charWidth = PTK_Text::CharWidth(W, H);
    if (charWidth <= 0 || W < charWidth) return;

    // The last cell is kept for the cursor, and a text that is too long shows what comes just before it.
    ClampCursor();
    // With W 100, characters 8 wide and a prefix of 3, there are 100 / 8 - 1 = 11 cells and room
    // for 8 characters. A cursor at 10 shows characters 2 to 9 and stands in the last cell, at 92;
    // one at 5 stands at (3 + 5) * 8 = 64. Cutting the prefix to the cells keeps the room from
    // going negative.
    const int cells = W / charWidth - 1;
    const std::string prefix = Prefix.substr(0, cells);
    const int room = cells - prefix.size();
    Font->Draw(Bounds(), prefix + Text.substr(std::max(Cursor - room, 0), room), AlignLeft, true);
    if (Active)
        ptku_Paint::Cursor(Bounds(), Cursor <= room ? (prefix.size() + Cursor) * charWidth : W - charWidth);
}

void PTK_TextInput::Handle(const PTK_Event& event) {
    if (event.Type == EventKey) {
        Key();
    } else if (!event.IsPress()) {
        return;
    } else if (Active) {
        EndEditing();
    } else {
        Window->EndEditing();  // or the keys would go into both fields
        Active = true;
        Cursor = Text.size();
    }
    MarkDirty();
}

void PTK_TextInput::EndEditing() {
    Active = false;
    Cursor = 0;
    MarkDirty();
}

void PTK_TextInput::Key() {
    ClampCursor();
    switch (KeyTable::KS.sym) {
        case SDLK_RETURN:
        case SDLK_KP_ENTER: EndEditing(); break;
        case SDLK_BACKSPACE:
            if (Cursor > 0) {
                Text.erase(--Cursor, 1);
                Overflowed = false;
            }
            break;
        // Either arrow may step one past the end of the text; the clamp after the switch takes
        // that back.
        case SDLK_LEFT: --Cursor; break;
        case SDLK_RIGHT: ++Cursor; break;
        default:
            if (const char character = PTK_Text::Typed()) {
                // A character refused for want of room sets the flag, and one that is accepted
                // clears it.
                Overflowed = Text.size() >= MaxLength;
                if (!Overflowed) Text.insert(Cursor++, 1, character);
            }
    }
    ClampCursor();
}
