// The shapes of the mouse pointer.
#pragma once

#include <SDL.h>

enum CursorShape : unsigned char {
    CursorArrow,
    CursorHollowCross,  ///< Vertex editing.
    CursorUpDown,       ///< Over a bar that moves up and down.
    CursorLeftRight,    ///< Over a bar that moves left and right.
};

class Cursors {
public:
    /// The cursor built last; null before the first.
    static inline SDL_Cursor* Cursor = nullptr;

    /// A value that names no shape gives the arrow.
    static void SetCursor(CursorShape shape);
};
