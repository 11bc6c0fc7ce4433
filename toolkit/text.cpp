/*
 * Draws text from glyph textures that are made on demand. The constructor decodes the font's
 * strokes; Draw derives the character size from the shorter side of the box, has GenerateFont
 * supply the textures for that height, and sets them side by side in cells of equal width. Cut and
 * CharWidth use the same size rule, so widgets can work out where characters will fall. Textures
 * are first made inside Draw, so the OpenGL context must be current there.
 */
#include "toolkit/text.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <utility>

#include "platform/key_table.h"

namespace {

// Smaller text shows the lower left of the glyphs of this size, as fewer pixels can't hold their shapes.
constexpr int SmallestHeight = 12;
constexpr int MaxOverhang = 20;
constexpr float InkOpacity = 0.85f;

// A box side of 20 gives glyphs 5 * 20 / 8 = 12 high and 2 * 12 / 3 = 8 wide.
int GlyphHeight(int boxSide) { return 5 * boxSide / 8; }
int GlyphWidth(int glyphHeight) { return 2 * glyphHeight / 3; }

void ComplainOnce(const std::string& path, const char* problem) {
    static bool said = false;
    if (!std::exchange(said, true)) std::fprintf(stderr, "The font file %s %s\n", path.c_str(), problem);
}

ptku_Texture GlyphTexture(const GlyphRaster& raster) {
    // The sides are rounded up to powers of two, so a glyph of 8 by 12 sits in an image of 8 by
    // 16. The rows are copied one by one because the two widths can differ.
    GlyphRaster image(ptku_Texture::Side(raster.Width), ptku_Texture::Side(raster.Height));
    for (int row = 0; row < raster.Height; ++row)
        std::copy_n(&raster.Pixels[row * raster.Width], raster.Width, &image.Pixels[row * image.Width]);
    return {image.Pixels.data(), GL_ALPHA, image.Width, image.Height, FilterNearest};
}

}  // namespace

PTK_Text::PTK_Text(const std::string& directory) {
    const std::string path = directory + '/' + PTK_FontFile::Name;
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    if (!PTK_FontFile::Decode(bytes.view(), Glyphs))
        ComplainOnce(path, file.is_open() ? "is damaged: some text will be missing"
                                          : "can't be opened: no text will be shown");
}

int PTK_Text::Draw(Rect box, std::string_view text, PTK_Align align, bool pressed) {
    const int height = GlyphHeight(std::min(box.W, box.H)), width = GlyphWidth(height);
    if (width <= 0 || text.empty()) return 0;
    const int textWidth = text.size() * width;
    const int slack = box.W - textWidth - 2 * Padding;
    // A slight overhang is still drawn. In a box of 100 by 20, 14 characters take 112 pixels and
    // leave a slack of -16, which passes; 15 leave -24, and nothing is drawn, though the width is
    // still returned.
    if (slack < -MaxOverhang) return textWidth;

    const int setHeight = std::max(height, SmallestHeight);
    const PTK_GlyphSet& set = GenerateFont(GlyphWidth(setHeight), setHeight);
    const float s = float(width) / ptku_Texture::Side(width), t = float(height) / ptku_Texture::Side(height);

    Rect cell{box.X + Padding + (align == AlignCenter ? slack / 2 : 0),
              box.Bottom() - (box.H - height) / 2 - height, width, height};
    if (pressed) cell = cell.Moved(1, 1);
    const float level = pressed ? 1 : 0;
    glColor4f(level, level, level, InkOpacity);
    // As unsigned, bytes from 128 up fail the test below instead of becoming negative indices.
    // Their cell is still stepped over.
    for (unsigned char code : text) {
        if (code < GlyphCount) set[code].Draw(cell, s, t);
        cell.X += width;
    }
    return textWidth;
}

std::string_view PTK_Text::Cut(Rect box, std::string_view text) {
    // A box of 100 by 20 holds 96 / 8 = 12 characters. The lower bound of 1 avoids a division by
    // zero in boxes too small for text.
    return text.substr(0, std::max(box.W - 2 * Padding, 0) / std::max(CharWidth(box.W, box.H), 1));
}

int PTK_Text::CharWidth(int w, int h) { return GlyphWidth(GlyphHeight(w != 0 && w < h ? w : h)); }

char PTK_Text::Typed() {
    // A control key types nothing, whether SDL gives it a control character, as SDL 1.2 does, or its letter,
    // as sdl12-compat does.
    if (KeyTable::CtrlInMask()) return 0;
    const char character = KeyTable::Latin1();
    return Draws(character) ? character : 0;
}

const PTK_Text::PTK_GlyphSet& PTK_Text::GenerateFont(int w, int h) {
    // The height alone will do as the key, since Draw derives the width from it. References into a
    // std::map survive later insertions, so a returned set stays valid.
    const auto [entry, isNew] = SetByHeight.try_emplace(h);
    PTK_GlyphSet& set = entry->second;
    if (isNew) {
        for (int code = 0; code < GlyphCount; ++code)
            if (!Glyphs[code].Strokes.empty()) set[code] = GlyphTexture(Glyphs[code].Rasterize(w, h));
    }
    return set;
}
