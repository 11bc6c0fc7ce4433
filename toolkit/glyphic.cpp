#include "toolkit/glyphic.h"

#include <cstring>
#include <vector>

namespace {

/// The row or column of the image that a row or column of its texture shows. Linear filtering reaches one
/// texel past each border of the image, wrapping round at 0, so the padding repeats the nearer border.
int SourceIndex(int texel, int imageSide, int textureSide) {
    if (texel < imageSide) return texel;
    return 2 * texel < imageSide + textureSide ? imageSide - 1 : 0;
}

}  // namespace

PTK_Glyphic::PTK_Glyphic(const std::uint8_t* rgba, int width, int height, PTK_Filter filter)
    : Width(width),
      Height(height),
      TextureWidth(ptku_Texture::Side(width)),
      TextureHeight(ptku_Texture::Side(height)) {
    if (width <= 0 || height <= 0) return;

    using Texel = std::uint32_t;
    std::vector<Texel> texels(std::size_t(TextureWidth) * TextureHeight);
    Texel* next = texels.data();
    for (int y = 0; y < TextureHeight; ++y) {
        const std::uint8_t* row = rgba + sizeof(Texel) * width * SourceIndex(y, height, TextureHeight);
        for (int x = 0; x < TextureWidth; ++x)
            std::memcpy(next++, row + sizeof(Texel) * SourceIndex(x, width, TextureWidth), sizeof(Texel));
    }
    Texture = {texels.data(), GL_RGBA, TextureWidth, TextureHeight, filter};
}

void PTK_Glyphic::Draw(Rect box, float opacity) const {
    glColor4f(1, 1, 1, opacity);
    Texture.Draw(box, float(Width) / TextureWidth, float(Height) / TextureHeight);
}

void PTK_Glyphic::DrawCentered(Rect box, float opacity) const {
    Draw({box.X + (box.W - Width) / 2, box.Y + (box.H - Height) / 2, Width, Height}, opacity);
}
