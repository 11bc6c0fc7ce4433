/*
 * Decodes XPM text into RGBA bytes: the header gives the counts by which getXPMColor finds the
 * colour lines and Create the rows.
 */
#include "toolkit/xpm.h"

#include <cstdio>
#include <cstring>

XpmHeader ptku_XPM::getXPMheader(Xpm xpm) {
    XpmHeader header;
    std::sscanf(xpm[0], "%d %d %d %d", &header.Width, &header.Height, &header.Colors, &header.CharsPerPixel);
    return header;
}

Rgb ptku_XPM::getXPMColor(Xpm xpm, const XpmHeader& header, const char* pixel) {
    Rgb color{};
    for (int line = header.Colors; line > 1; --line) {
        if (std::strncmp(xpm[line], pixel, header.CharsPerPixel) != 0) continue;
        std::sscanf(xpm[line] + header.CharsPerPixel, " c #%2hhx%2hhx%2hhx", &color[0], &color[1], &color[2]);
        break;
    }
    return color;
}

std::array<int, 2> ptku_Glyphic::Size(Xpm xpm) {
    const XpmHeader header = ptku_XPM::getXPMheader(xpm);
    return {header.Width, header.Height};
}

std::vector<std::uint8_t> ptku_Glyphic::Create(Xpm xpm) {
    constexpr std::uint8_t Opaque = 255;
    const XpmHeader header = ptku_XPM::getXPMheader(xpm);
    const int bottomRow = header.Colors + header.Height;
    const Rgb key = ptku_XPM::getXPMColor(xpm, header, xpm[bottomRow]);

    std::vector<std::uint8_t> rgba;
    for (int row = bottomRow; row > header.Colors; --row) {
        for (int x = 0; x < header.Width; ++x) {
            const Rgb color = ptku_XPM::getXPMColor(xpm, header, xpm[row] + x * header.CharsPerPixel);
            // Compares colours rather than characters, so a second entry with the key's colour
            // turns transparent too.
            if (color == key) {
                rgba.insert(rgba.end(), {0, 0, 0, 0});
            } else {
                rgba.insert(rgba.end(), {color[0], color[1], color[2], Opaque});
            }
        }
    }
    return rgba;
}
