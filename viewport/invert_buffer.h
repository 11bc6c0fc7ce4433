// Lines and bands that invert the pixels under them, so that drawing one a second time erases it.
#pragma once

/// Coordinates are those of the caller's 2-D projection; see ScopedScreenDrawing.
class InvertBuffer {
public:
    static void DrawLine(int x0, int y0, int x1, int y1);
    /// The line widened by width / 2 to its left and right. Below a width of 2 it is a plain line.
    static void CursorVertLine(int x0, int y0, int x1, int y1, int width);
    /// The same, widened upwards and downwards.
    static void CursorHorzLine(int x0, int y0, int x1, int y1, int width);
};
