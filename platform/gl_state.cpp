/*
 * Saves and restores OpenGL state around a scope, and sets up drawing in pixels.
 */
#include "platform/gl_state.h"

#include <algorithm>

namespace {

void OnEachStack(void (*operation)()) {
    for (GLenum stack : {GL_PROJECTION, GL_MODELVIEW}) {
        glMatrixMode(stack);
        operation();
    }
}

}  // namespace

ScopedState::ScopedState() {
    glPushAttrib(GL_ENABLE_BIT | GL_COLOR_BUFFER_BIT | GL_CURRENT_BIT | GL_PIXEL_MODE_BIT | GL_POLYGON_BIT |
                 GL_TEXTURE_BIT | GL_TRANSFORM_BIT | GL_VIEWPORT_BIT);
    OnEachStack(glPushMatrix);
}

ScopedState::~ScopedState() {
    // The matrices go first, as this changes the matrix mode, which glPopAttrib then puts back.
    OnEachStack(glPopMatrix);
    glPopAttrib();
}

void LoadPixelProjection(int width, int height) {
    glDisable(GL_LIGHTING);
    glDisable(GL_DEPTH_TEST);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // Bottom and top are swapped so that y grows downwards. An empty range is an error, hence at
    // least 1.
    glOrtho(0, std::max(width, 1), std::max(height, 1), 0, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}
