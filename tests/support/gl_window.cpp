/*
 * Opens the window that tests draw in and turns its pixels into pictures to count, crop, compare
 * or save. Read takes the size from SDL's current video surface, so a video mode must be set
 * first.
 */
#include "tests/support/gl_window.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <stdexcept>

#include "platform/video.h"

void OpenGLWindow(int width, int height) {
    setenv("SDL_VIDEO_WINDOW_POS", "0,0", /*overwrite=*/true);  // all of it stays on the screen as it grows
    if (!Video::Start() || !Video::SetMode(width, height)) throw std::runtime_error(SDL_GetError());
    glClear(GL_DEPTH_BUFFER_BIT);
}

Picture Picture::Read(GLenum buffer) {
    const int width = SDL_GetVideoSurface()->w, height = SDL_GetVideoSurface()->h;
    std::vector<Rgb> bottomUp(width * height);
    glReadBuffer(buffer);
    // The default alignment of 4 would pad rows of three-byte pixels, and the vector has no room
    // for padding.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, bottomUp.data());
    glReadBuffer(GL_BACK);

    Picture picture{width, height, {}};
    // OpenGL delivers the bottom row first, so whole rows are copied from the end backwards: of 6
    // pixels at width 2, those from 4, 2 and then 0.
    for (auto row = bottomUp.end(); row != bottomUp.begin(); row -= width)
        picture.Pixels.insert(picture.Pixels.end(), row - width, row);
    return picture;
}

int Picture::Count(Rgb color) const { return std::ranges::count(Pixels, color); }

Picture Picture::Crop(int x, int y, int width, int height) const {
    Picture part{width, height, {}};
    for (int row = y; row < y + height; ++row)
        for (int column = x; column < x + width; ++column) part.Pixels.push_back(At(column, row));
    return part;
}

void Picture::Save(const std::string& path) const {
    std::ofstream file(path, std::ios::binary);
    file << "P6\n" << Width << ' ' << Height << "\n255\n";
    file.write(reinterpret_cast<const char*>(Pixels.data()), Pixels.size() * sizeof(Rgb));
}
