#include "toolkit/font_file.h"

#include <climits>
#include <optional>

namespace {

constexpr char LittleEndianMark = 1;
constexpr int WordSize = 4;

// No real font comes near these limits, which bound the time and the numbers of rasterising.
constexpr int MaxStrokes = 1024;
constexpr int MaxCoordinate = 1 << 24;
constexpr int MaxBoxesAway = 4;

/// Takes 32-bit integers off the front of some bytes. Past the end it gives zeros, and remembers that it did.
struct WordReader {
    std::string_view Bytes;
    bool LittleEndian;
    bool CutShort = false;

    std::int32_t Word() {
        CutShort = Bytes.size() < WordSize;
        if (CutShort) return 0;
        std::uint32_t word = 0;
        for (int i = 0; i < WordSize; ++i)
            word = word << CHAR_BIT | std::uint8_t(Bytes[LittleEndian ? WordSize - 1 - i : i]);
        Bytes.remove_prefix(WordSize);
        return word;
    }

    GlyphPoint Point() { return {Word(), Word()}; }
};

/// Whether a coordinate lies in or near a design box from `low` to `high` that can be stretched over a cell.
bool IsSound(std::int64_t coordinate, std::int64_t low, std::int64_t high) {
    const std::int64_t reach = MaxBoxesAway * (high - low);
    return -MaxCoordinate <= low && low < high && high <= MaxCoordinate && low - reach <= coordinate &&
           coordinate <= high + reach;
}

std::optional<PTK_Glyph> ReadGlyph(WordReader& reader) {
    reader.Word();  // Reserved.
    const int strokes = reader.Word();
    if (strokes < 0 || strokes > MaxStrokes) return {};

    PTK_Glyph glyph{reader.Point(), reader.Point(), std::vector<GlyphStroke>(strokes)};
    for (GlyphStroke& stroke : glyph.Strokes) {
        for (GlyphPoint& point : stroke) {
            point = reader.Point();
            if (!IsSound(point.X, glyph.Min.X, glyph.Max.X) || !IsSound(point.Y, glyph.Min.Y, glyph.Max.Y))
                return {};
        }
    }
    if (reader.CutShort) return {};
    return glyph;
}

}  // namespace

bool PTK_FontFile::Decode(std::string_view bytes, PTK_Glyphs& glyphs) {
    if (bytes.empty()) return false;
    WordReader reader{bytes.substr(1), bytes[0] == LittleEndianMark};
    for (PTK_Glyph& glyph : glyphs) {
        auto read = ReadGlyph(reader);
        if (!read) return false;
        glyph = std::move(*read);
    }
    return true;
}

std::string PTK_FontFile::Encode(const PTK_Glyphs& glyphs) {
    std::string bytes(1, LittleEndianMark);
    const auto write = [&](std::initializer_list<std::int32_t> words) {
        for (std::uint32_t word : words)
            for (int i = 0; i < WordSize; ++i) bytes += char(word >> CHAR_BIT * i);
    };
    for (const PTK_Glyph& glyph : glyphs) {
        write({0, std::int32_t(glyph.Strokes.size()), glyph.Min.X, glyph.Min.Y, glyph.Max.X, glyph.Max.Y});
        for (const GlyphStroke& stroke : glyph.Strokes)
            for (GlyphPoint point : stroke) write({point.X, point.Y});
    }
    return bytes;
}
