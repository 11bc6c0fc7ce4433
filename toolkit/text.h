// Text drawn in the vector font, at a size that follows from the box that holds it.
#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>

#include "toolkit/font_file.h"
#include "toolkit/rect.h"
#include "toolkit/texture.h"

enum PTK_Align { AlignLeft, AlignCenter };

class PTK_Text {
public:
    /// The gap between the left edge of a box and its text.
    static constexpr int Padding = 2;

    /// Loads the font file in `directory`. The first font of the process that is missing or damaged says so
    /// on standard error; the glyphs that it lacks draw as nothing.
    explicit PTK_Text(const std::string& directory);

    /// Draws black text, or white text one pixel lower right if `pressed`, and returns its width. A text far
    /// too wide for its box is not drawn. Bytes from 128 up draw as blank cells.
    int Draw(Rect box, std::string_view text, PTK_Align align, bool pressed);

    /// As much of the start of `text` as Draw fits inside the box.
    static std::string_view Cut(Rect box, std::string_view text);
    /// The width of a character in a box of this size; a width of 0 stands for a box wider than high.
    static int CharWidth(int w, int h);

    /// Whether the font shows the character: it has a glyph for every printable ASCII character, and the
    /// blank is one too. The other codes are controls, or beyond the 128 that it holds.
    static constexpr bool Draws(char character) { return character >= ' ' && character <= '~'; }
    /// The character of the last key press, if the font draws it and Ctrl is not held; else 0. Text fields
    /// take nothing else, so that what is typed is what is seen.
    static char Typed();

private:
    using PTK_GlyphSet = std::array<ptku_Texture, GlyphCount>;

    /// The textures of all glyphs at this size, made when first asked for.
    const PTK_GlyphSet& GenerateFont(int w, int h);

    PTK_Glyphs Glyphs;
    std::map<int, PTK_GlyphSet> SetByHeight;
};
