// Places strokes so that they come out as clean lines of pixels in each size that the interface uses.
#pragma once

#include <array>

#include "toolkit/glyph.h"

/// The heights of the cells, in pixels, that the font is tuned for.
constexpr std::array HintedHeights = {12, 15, 18};

/// The upper right corner of every glyph's box. A pixel of each hinted size is a whole number of units.
constexpr GlyphPoint DesignBox = {480, 720};

/// A horizontal or vertical line, given by the pixel that it crosses in each hinted size.
struct Guide {
    std::array<int, HintedHeights.size()> Pixels{};

    /// The design coordinates from Low to High lie inside all of these pixels.
    int Low() const;
    int High() const;
    bool IsPossible() const { return Low() > 0 && Low() <= High(); }
};

struct Crossing {
    Guide Column, Row;
};

/// The stroke that comes closest, in all hinted sizes, to the thinnest line between two points.
GlyphStroke HintedLine(Crossing from, Crossing to);
