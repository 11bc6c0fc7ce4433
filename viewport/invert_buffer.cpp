/*
 * Draws with OpenGL's inverting logic operation, as a line or as a quad around it. The operation
 * is set before the primitive begins, because OpenGL allows no such change inside one.
 */
#include "viewport/invert_buffer.h"

#include "platform/gl_state.h"

namespace {

/// The line widened by dx and dy to either side.
void InvertBand(int x0, int y0, int x1, int y1, int dx, int dy) {
    // A quad without width would cover no pixels. Halving drops the remainder, so a width of 1
    // ends up here, while 5 widens by 2.
    if (dx <= 0 && dy <= 0) return InvertBuffer::DrawLine(x0, y0, x1, y1);

    const ScopedEnable logicOp(GL_COLOR_LOGIC_OP);
    glLogicOp(GL_INVERT);
    const ScopedPrimitive quad(GL_QUADS);
    glVertex2f(x1 + dx, y1 + dy);
    glVertex2f(x0 + dx, y0 + dy);
    glVertex2f(x0 - dx, y0 - dy);
    glVertex2f(x1 - dx, y1 - dy);
}

}  // namespace

void InvertBuffer::DrawLine(int x0, int y0, int x1, int y1) {
    const ScopedEnable logicOp(GL_COLOR_LOGIC_OP);
    glLogicOp(GL_INVERT);
    const ScopedPrimitive line(GL_LINES);
    glVertex2f(x0, y0);
    glVertex2f(x1, y1);
}

void InvertBuffer::CursorVertLine(int x0, int y0, int x1, int y1, int width) {
    InvertBand(x0, y0, x1, y1, width / 2, 0);
}

void InvertBuffer::CursorHorzLine(int x0, int y0, int x1, int y1, int width) {
    InvertBand(x0, y0, x1, y1, 0, width / 2);
}
