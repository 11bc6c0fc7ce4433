// Reading the XPM images that are compiled into the program.
#pragma once

#include <cstdint>
#include <vector>

#include "core/math/rgb.h"

/// A header, a line for each colour (the first is "None", which no pixel uses) and the rows, top first.
using Xpm = const char* const*;

struct XpmHeader {
    int Width = 0, Height = 0, Colors = 0, CharsPerPixel = 0;
};

class ptku_XPM {
public:
    static XpmHeader getXPMheader(Xpm xpm);
    /// The colour of the last line that names the characters at `pixel`; black if none does.
    static Rgb getXPMColor(Xpm xpm, const XpmHeader& header, const char* pixel);
};

class ptku_Glyphic {
public:
    /// Width and height.
    static std::array<int, 2> Size(Xpm xpm);
    /// RGBA bytes, bottom row first. The colour of the bottom left pixel is transparent wherever it occurs.
    static std::vector<std::uint8_t> Create(Xpm xpm);
};
