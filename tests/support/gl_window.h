// A real OpenGL window for tests of drawing and picking, and the pictures that they read back from it.
#pragma once

#include <GL/gl.h>

#include <string>
#include <vector>

#include "core/math/rgb.h"

/// Opens the test's window, or resizes it, and clears it to black. Throws if there is no display.
void OpenGLWindow(int width, int height);

/// The pixels of the whole window, origin at the top left.
struct Picture {
    int Width = 0, Height = 0;
    std::vector<Rgb> Pixels;

    /// Reads GL_BACK or GL_FRONT.
    static Picture Read(GLenum buffer = GL_BACK);

    Rgb At(int x, int y) const { return Pixels.at(y * Width + x); }
    int Count(Rgb color) const;
    Picture Crop(int x, int y, int width, int height) const;
    /// Writes a PPM file, to look at.
    void Save(const std::string& path) const;

    bool operator==(const Picture&) const = default;
};
