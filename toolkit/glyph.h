// The shape of one character, and how it becomes pixels.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

/// In design units, y upwards.
struct GlyphPoint {
    std::int32_t X = 0, Y = 0;
    bool operator==(const GlyphPoint&) const = default;
};

/// The start, control and end point of a quadratic Bezier curve.
using GlyphStroke = std::array<GlyphPoint, 3>;

/// One byte a pixel, bottom row first.
struct GlyphRaster {
    static constexpr std::uint8_t Ink = 255;

    int Width, Height;
    std::vector<std::uint8_t> Pixels;

    GlyphRaster(int width, int height) : Width(width), Height(height), Pixels(std::size_t(width) * height) {}
};

struct PTK_Glyph {
    GlyphPoint Min, Max;  ///< The design box, which is stretched over the character's cell.
    std::vector<GlyphStroke> Strokes;

    GlyphRaster Rasterize(int width, int height) const;
    bool operator==(const PTK_Glyph&) const = default;
};

class ptku_Bresenham {
public:
    /// Inks a line with both its ends. Pixels outside the raster are dropped.
    static void Render(GlyphRaster& raster, int x0, int y0, int x1, int y1);
};
