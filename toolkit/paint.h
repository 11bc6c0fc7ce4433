// The few shapes that all widgets are made of.
#pragma once

#include "core/math/rgb.h"
#include "toolkit/rect.h"

class ptku_Paint {
public:
    /// A box without area paints nothing.
    static void Fill(Rect box, Rgb color);
    /// The text cursor, `offset` pixels into the text of the line that `line` holds.
    static void Cursor(Rect line, int offset);
};

class ptku_Button {
public:
    /// The face of a widget: raised, or sunken and darker if `pressed`.
    static void Draw(Rect box, Rgb color, bool bevel, bool pressed);

    static void Raised(Rect box, Rgb color) { Draw(box, color, true, false); }
    static void Sunken(Rect box, Rgb color) { Draw(box, color, true, true); }
};
