// An image held in an OpenGL texture, as buttons and labels show it.
#pragma once

#include <cstdint>

#include "toolkit/rect.h"
#include "toolkit/texture.h"

/// Owns its texture, so it can be moved but not copied.
class PTK_Glyphic {
public:
    int Width = 0, Height = 0;
    int TextureWidth = 1, TextureHeight = 1;  ///< Powers of two.
    ptku_Texture Texture;

    /// No image, which draws as nothing.
    PTK_Glyphic() = default;
    /// `rgba` holds four bytes a pixel, bottom row first.
    PTK_Glyphic(const std::uint8_t* rgba, int width, int height, PTK_Filter filter);

    /// Stretches the image over `box`.
    void Draw(Rect box, float opacity = 1) const;
    /// Draws the image at its own size in the middle of `box`.
    void DrawCentered(Rect box, float opacity = 1) const;
};
