/*
 * Paints filled boxes, the text cursor and bevelled widget faces in OpenGL's immediate mode. Every
 * shape ends in Fill, and later boxes cover earlier ones, so the order of calls decides what
 * shows.
 */
#include "toolkit/paint.h"

#include <GL/gl.h>

#include <algorithm>

#include "toolkit/text.h"

namespace {

constexpr Rgb Light = Grey(204), Mid = Grey(102), Dark = Grey(68);
constexpr std::uint8_t PressedDarkening = 32;

// The lines of a bevel are boxes one pixel thick: which pixels OpenGL gives to a line that runs between two
// rows is up to the driver.
void TopLeftEdges(Rect box, Rgb color) {
    ptku_Paint::Fill({box.X, box.Y, box.W, 1}, color);
    ptku_Paint::Fill({box.X, box.Y, 1, box.H}, color);
}

void BottomRightEdges(Rect box, Rgb color) {
    ptku_Paint::Fill({box.X, box.Bottom() - 1, box.W, 1}, color);
    ptku_Paint::Fill({box.Right() - 1, box.Y, 1, box.H}, color);
}

}  // namespace

void ptku_Paint::Fill(Rect box, Rgb color) {
    if (box.W <= 0 || box.H <= 0) return;
    glColor3ubv(color.data());
    glRecti(box.X, box.Y, box.Right(), box.Bottom());
}

void ptku_Paint::Cursor(Rect line, int offset) {
    constexpr Rgb Navy = {0, 0, 128};
    constexpr int Thickness = 2;
    const Rect inner = line.Grown(-PTK_Text::Padding);
    Fill({inner.X + offset, inner.Y, Thickness, inner.H}, Navy);
}

void ptku_Button::Draw(Rect box, Rgb color, bool bevel, bool pressed) {
    // Taking away at most what a channel holds keeps it from wrapping: 204 becomes 172, and 20
    // becomes 0.
    if (pressed)
        for (std::uint8_t& channel : color) channel -= std::min(channel, PressedDarkening);
    ptku_Paint::Fill(box, color);
    // Edges bring their own thickness of 1, so Fill alone would still paint a left edge for a box
    // of width 0.
    if (!bevel || box.W <= 0 || box.H <= 0) return;

    // The dark outer pair comes last and so keeps the two corners that it shares with the light
    // pair.
    if (pressed) {
        TopLeftEdges(box.Grown(-1), Mid);
        BottomRightEdges(box, Light);
        TopLeftEdges(box, Dark);
    } else {
        BottomRightEdges(box.Grown(-1), Mid);
        TopLeftEdges(box, Light);
        BottomRightEdges(box, Dark);
    }
}
