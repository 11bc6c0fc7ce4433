// The build's tool that makes the font file and the window icon.

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "assets/icons/window.xpm"
#include "assets/tools/font_source.h"
#include "toolkit/xpm.h"

namespace {

bool MakeFont(const char* sourcePath, const char* fontPath) {
    std::ifstream source(sourcePath);
    if (!source) {
        std::perror(sourcePath);
        return false;
    }
    PTK_Glyphs glyphs;
    // CompileFont returns 0 for success, so only the number of a faulty line enters this branch.
    if (const int line = CompileFont(source, glyphs)) {
        std::fprintf(stderr, "%s:%d: neither a possible guide nor a glyph on known guides\n", sourcePath,
                     line);
        return false;
    }
    // The flush belongs to the condition: it pushes the buffered bytes out while the stream can
    // still report a failed write, which closing the temporary stream would hide.
    if (std::ofstream(fontPath, std::ios::binary) << PTK_FontFile::Encode(glyphs) << std::flush) return true;
    std::perror(fontPath);
    return false;
}

/// The bitmap has no transparency: the icon fills its square.
bool MakeIcon(const char* path) {
    constexpr int BitsPerPixel = 32;
    const XpmHeader header = ptku_XPM::getXPMheader(WindowXpm);
    SDL_Surface* surface =
        SDL_CreateRGBSurface(SDL_SWSURFACE, header.Width, header.Height, BitsPerPixel, 0, 0, 0, 0);
    for (Sint16 y = 0; surface && y < header.Height; ++y) {
        for (Sint16 x = 0; x < header.Width; ++x) {
            // The array holds the header string, then one string for each colour, then the rows of
            // pixels. With 4 colours, row 0 is string 5. Adding x steps one character per pixel.
            const auto [r, g, b] =
                ptku_XPM::getXPMColor(WindowXpm, header, WindowXpm[1 + header.Colors + y] + x);
            SDL_Rect pixel{x, y, 1, 1};
            SDL_FillRect(surface, &pixel, SDL_MapRGB(surface->format, r, g, b));
        }
    }
    // Without a surface the loop above draws nothing and this is false, so SDL's error is still
    // printed. SDL_FreeSurface accepts null.
    const bool saved = surface && SDL_SaveBMP(surface, path) == 0;
    if (!saved) std::fprintf(stderr, "%s: %s\n", path, SDL_GetError());
    SDL_FreeSurface(surface);
    return saved;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: make_assets font.txt .Pfont icon.bmp\n");
        return EXIT_FAILURE;
    }
    return MakeFont(argv[1], argv[2]) && MakeIcon(argv[3]) ? EXIT_SUCCESS : EXIT_FAILURE;
}
