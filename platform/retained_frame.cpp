/*
 * Copies the finished back buffer into a texture before each swap, and draws that texture when a
 * buffer has to hold the last picture again. Reset drops the texture, so until the next Present a
 * restore clears to black.
 */
#include "platform/retained_frame.h"

#include <bit>
#include <utility>

#include "platform/gl_state.h"

namespace {

/// OpenGL 1.1 wants the sides of a texture to be powers of two.
int TextureSide(int pixels) { return std::bit_ceil(unsigned(pixels)); }

}  // namespace

void RetainedFrame::Restore() {
    const ScopedState state;
    for (GLenum capability : {GL_SCISSOR_TEST, GL_BLEND, GL_ALPHA_TEST, GL_DITHER}) glDisable(capability);
    if (!Texture) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        return;
    }

    // The whole texture, a texel to a pixel. What lies beyond the window is clipped.
    glViewport(0, 0, Width, Height);
    LoadPixelProjection(Width, Height);
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, Texture);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
    // Declared after the state, so that glEnd runs before the matrices and attributes are popped,
    // which is not allowed inside a batch.
    const ScopedPrimitive quad(GL_QUADS);
    for (auto [s, t] : {std::pair{0, 0}, {1, 0}, {1, 1}, {0, 1}}) {
        glTexCoord2i(s, t);
        // The copy begins at the texture's bottom left, so t = 0 belongs at the bottom of the
        // window. With a Height of 600 the side is 1024, and t = 1 lands at 600 - 1024 = -424,
        // above the top edge.
        glVertex2i(s * TextureSide(Width), Height - t * TextureSide(Height));
    }
}

void RetainedFrame::Present() {
    const ScopedState state;
    if (Texture) {
        glBindTexture(GL_TEXTURE_2D, Texture);
    } else {
        glGenTextures(1, &Texture);
        glBindTexture(GL_TEXTURE_2D, Texture);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB8, TextureSide(Width), TextureSide(Height), 0, GL_RGB,
                     GL_UNSIGNED_BYTE, nullptr);
    }
    glReadBuffer(GL_BACK);
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, Width, Height);
    SwapBuffers();
    FrontRestored = false;
}

void RetainedFrame::RestoreFront() {
    if (!FrontRestored) Restore();
    FrontRestored = true;
}

void RetainedFrame::Reset(int width, int height) {
    Width = width;
    Height = height;
    // OpenGL ignores the name 0, so this also works before the first picture.
    glDeleteTextures(1, &Texture);
    Texture = 0;
    FrontRestored = false;
}
