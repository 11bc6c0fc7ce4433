// The bytes of the font file, as docs/font-format.md describes them.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "toolkit/glyph.h"

constexpr int GlyphCount = 128;

/// By character code.
using PTK_Glyphs = std::array<PTK_Glyph, GlyphCount>;

class PTK_FontFile {
public:
    static constexpr const char* Name = ".Pfont";

    /// Returns false at the first glyph that is cut short or absurd, having stored the glyphs before it.
    static bool Decode(std::string_view bytes, PTK_Glyphs& glyphs);
    static std::string Encode(const PTK_Glyphs& glyphs);
};
