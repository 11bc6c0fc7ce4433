// SDL's video and the program's one OpenGL window.
#pragma once

/// After a failure, SDL_GetError tells why.
class Video {
public:
    /// Starts SDL, and asks for 8 bits a colour, a 16-bit depth buffer and double buffering. Opens nothing.
    [[nodiscard]] static bool Start();
    /// Opens the resizable window, or gives it a new size, and clears it to black. A side of 0 is the
    /// desktop's. The size obtained, which may differ, is that of SDL_GetVideoSurface.
    [[nodiscard]] static bool SetMode(int width, int height, bool fullScreen = false);

private:
    static inline int BPP = 0;  ///< Bits per pixel of the desktop.
    static inline int DesktopWidth = 0, DesktopHeight = 0;
};
