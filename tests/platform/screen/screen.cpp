/*
 * Reads a window's pixels back from the X server, and installs a buffer swap that overwrites the
 * back buffer once the real swap is done.
 */
#include "tests/platform/screen/screen.h"

#include <GL/glx.h>

#include "platform/retained_frame.h"

Picture Screenshot() {
    const SDL_Surface& screen = *SDL_GetVideoSurface();
    return Screenshot(glXGetCurrentDisplay(), glXGetCurrentDrawable(), screen.w, screen.h);
}

Picture Screenshot(Display* display, Window window, int width, int height) {
    Picture picture{width, height, {}};
    XImage* image = XGetImage(display, window, 0, 0, width, height, AllPlanes, ZPixmap);
    for (int y = 0; y < picture.Height; ++y) {
        for (int x = 0; x < picture.Width; ++x) {
            const unsigned long pixel = XGetPixel(image, x, y);
            // Takes red from bits 16 to 23, green from 8 to 15 and blue from the lowest: 0xC80A1E
            // gives {200, 10, 30}.
            picture.Pixels.push_back({Uint8(pixel >> 16), Uint8(pixel >> 8), Uint8(pixel)});
        }
    }
    XDestroyImage(image);
    return picture;
}

void SpoilBackBufferAtSwaps() {
    RetainedFrame::SwapBuffers = [] {
        SDL_GL_SwapBuffers();
        // Saves the clear colour and the scissor test, which would otherwise confine the clearing
        // to its box.
        glPushAttrib(GL_COLOR_BUFFER_BIT | GL_SCISSOR_BIT);
        glDisable(GL_SCISSOR_TEST);
        glClearColor(Garbage[0] / 255.0f, Garbage[1] / 255.0f, Garbage[2] / 255.0f, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glPopAttrib();
    };
}
