// Carries the picture from one frame to the next. Only what changed is redrawn, and popups draw over the last
// picture, but a driver may leave anything at all in the back buffer after a swap.
#pragma once

#include <GL/gl.h>
#include <SDL.h>

/// Neither operation changes the OpenGL state that it finds.
class RetainedFrame {
public:
    /// Tests put a swap here that spoils the back buffer.
    static inline void (*SwapBuffers)() = SDL_GL_SwapBuffers;

    /// Puts the picture last presented into the back buffer. Call it once, before a frame's first drawing.
    static void Restore();
    /// Keeps the picture in the back buffer and shows it.
    static void Present();

private:
    friend class ScopedScreenDrawing;
    friend class Video;

    /// Makes sure that the front buffer, which must be the draw buffer, holds what is on the screen. Mesa's
    /// software renderer keeps a front buffer that swaps never reach, and shows all of it at a flush.
    static void RestoreFront();
    /// Starts again with a black picture of the window's new size.
    static void Reset(int width, int height);

    static inline int Width = 0, Height = 0;
    static inline GLuint Texture = 0;          ///< 0 until a picture has been presented.
    static inline bool FrontRestored = false;  ///< Since the last swap.
};
