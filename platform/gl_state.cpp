#include "platform/gl_state.h"

#include <algorithm>

void LoadPixelProjection(int width, int height) {
    glDisable(GL_LIGHTING);
    glDisable(GL_DEPTH_TEST);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, std::max(width, 1), std::max(height, 1), 0, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}
