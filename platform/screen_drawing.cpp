/*
 * Sends drawing to the front buffer for a scope, then back to the back buffer.
 */
#include "platform/screen_drawing.h"

#include "platform/gl_state.h"
#include "platform/retained_frame.h"

ScopedScreenDrawing::ScopedScreenDrawing(const ViewportRect& area) {
    glDisable(GL_SCISSOR_TEST);
    glViewport(area.X, area.Y, area.W, area.H);
    LoadPixelProjection(area.W, area.H);
    glDrawBuffer(GL_FRONT);
    // This draws into the current draw buffer, so the front must be chosen first.
    RetainedFrame::RestoreFront();
}

ScopedScreenDrawing::~ScopedScreenDrawing() {
    glFlush();  // no swap follows that would do it
    glDrawBuffer(GL_BACK);
}
