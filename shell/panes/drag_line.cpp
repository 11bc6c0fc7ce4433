/*
 * Draws the line by inverting screen pixels, so inverting the same place twice leaves no trace;
 * Initialize has to come before Update.
 */
#include "shell/panes/drag_line.h"

#include "platform/screen_drawing.h"
#include "viewport/invert_buffer.h"

void pwmu_Handle::Initialize(const ViewportRect& screen, int start, int length, bool horizontal) {
    Line = {screen, start, length, horizontal, std::nullopt};
}

void pwmu_Handle::Update(int x, int y) {
    const ScopedScreenDrawing screen(Line.Screen);
    // Takes the line off its old place first; right after Initialize there is none.
    if (Line.DrawnAt) Invert();
    Line.DrawnAt = Line.Horizontal ? y : x;
    Invert();
}

void pwmu_Handle::Invert() {
    constexpr int Width = 2;
    const int at = *Line.DrawnAt, end = Line.Start + Line.Length;
    if (Line.Horizontal)
        InvertBuffer::CursorHorzLine(Line.Start, at, end, at, Width);
    else
        InvertBuffer::CursorVertLine(at, Line.Start, at, end, Width);
}
