#include "platform/video.h"

#include <algorithm>
#include <cstdlib>

#include "platform/retained_frame.h"

bool Video::Start() {
    // Left to choose, SDL falls back on drivers that draw in the terminal or have no front buffer.
    setenv("SDL_VIDEODRIVER", "x11", /*overwrite=*/false);
    // To scale the picture, sdl12-compat sends all drawing to a buffer that only a swap brings to the screen.
    setenv("SDL12COMPAT_OPENGL_SCALING", "0", /*overwrite=*/true);
    // SDL 2 under sdl12-compat drops a click that it reads within a few milliseconds of the focus coming
    // back, which is every click that waited behind Alt+Tab for a busy pass to end. SDL 1.2 drops none.
    setenv("SDL_MOUSE_FOCUS_CLICKTHROUGH", "1", /*overwrite=*/true);
    if (SDL_Init(SDL_INIT_VIDEO) < 0) return false;

    const SDL_VideoInfo& desktop = *SDL_GetVideoInfo();
    BPP = desktop.vfmt->BitsPerPixel;
    DesktopWidth = desktop.current_w;
    DesktopHeight = desktop.current_h;
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 16);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    return true;
}

bool Video::SetMode(int width, int height, bool fullScreen) {
    // sdl12-compat would try any size, and may never come back from an absurd one.
    constexpr int LongestSide = 16384;
    if (std::min(width, height) < 0 || std::max(width, height) > LongestSide) {
        SDL_SetError("Invalid width or height");
        return false;
    }

    const Uint32 flags = SDL_OPENGL | SDL_RESIZABLE | (fullScreen ? SDL_FULLSCREEN : 0);
    const SDL_Surface* screen =
        SDL_SetVideoMode(width ? width : DesktopWidth, height ? height : DesktopHeight, BPP, flags);
    if (!screen) return false;

    // Some drivers resize their buffers at a new viewport, others only at a swap.
    glViewport(0, 0, screen->w, screen->h);
    RetainedFrame::Reset(screen->w, screen->h);
    RetainedFrame::Restore();
    SDL_GL_SwapBuffers();
    RetainedFrame::Restore();
    return true;
}
