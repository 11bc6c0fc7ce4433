/*
 * Turns shapes drawn as rows of text into mouse pointers. SetCursor looks up the drawing, makes
 * one bitmap of its black pixels and one of all that are not transparent, and hands both to SDL.
 * The bitmaps are built afresh at each call; the static Cursor is the only state kept between
 * calls.
 */
#include "viewport/cursors.h"

#include <array>
#include <string_view>

namespace {

constexpr int Side = 32;
// A byte holds eight pixels, so a row takes 32 / 8 = 4. SDL wants a cursor's width to be a
// multiple of 8.
constexpr int BytesPerRow = Side / 8;

// No row may be longer than Side: Bitmap goes by the row's own length and would run on into the
// bytes of the next row.
struct CursorImage {
    int HotX, HotY;
    /// '.' is black and '+' is white. Blanks, and whatever is left out, are transparent.
    std::array<std::string_view, Side> Rows;
};

// clang-format off
constexpr CursorImage Arrow = {0, 0, {
    ".",
    "..",
    ".+.",
    ".++.",
    ".+ +.",
    ".+  +.",
    ".+   +.",
    ".+    +.",
    ".+     +.",
    ".+      +.",
    ".+       +.",
    ".+        +.",
    ".+         +.",
    ".+          +.",
    ".+          ++.",
    ".+       +++....",
    ".+   +  +...",
    ".+  +.+ +.",
    ".+ +. .+ +.",
    ".++.  .+ +.",
    ".+.    .+ +.",
    "..     .+ +.",
    ".       .+ +.",
    "        .+ +.",
    "         .+ +.",
    "         .+++.",
    "          ...",
}};

constexpr CursorImage HollowCross = {13, 14, {
    "           .+ +.",
    "           .+ +.",
    "           .+ +.",
    "           .+ +.",
    "           .+ +.",
    "           .+ +.",
    "           .+ +.",
    "           .+ +.",
    "           .+ +.",
    "          ..+ +..",
    "         ..++ ++..",
    "..........+     +..........",
    "+++++++++++     +++++++++++",
    "",
    "+++++++++++     +++++++++++",
    "..........+     +..........",
    "         ..++ ++..",
    "          ..+ +..",
    "           .+ +.",
    "           .+ +.",
    "           .+ +.",
    "           .+ +.",
    "           .+ +.",
    "           .+ +.",
    "           .+ +.",
    "           .+ +.",
    "           .+ +.",
}};

constexpr CursorImage UpDown = {9, 14, {
    "        .",
    "       .+.",
    "      .+ +.",
    "     .+   +.",
    "    .+     +.",
    "   .+       +.",
    "  .+         +.",
    " .+           +.",
    ".+++++++ +++++++.",
    ".......+ +.......",
    "      .+ +.",
    "      .+ +.",
    "      .+ +.",
    "      .+ +.",
    "      .+ +.",
    "      .+ +.",
    ".......+ +.......",
    ".+++++++ +++++++.",
    " .+           +.",
    "  .+         +.",
    "   .+       +.",
    "    .+     +.",
    "     .+   +.",
    "      .+ +.",
    "       .+.",
    "        .",
}};

constexpr CursorImage LeftRight = {13, 9, {
    "        ..      ..",
    "       .+.      .+.",
    "      .++.      .++.",
    "     .+ +.      .+ +.",
    "    .+  +.      .+  +.",
    "   .+   +.      .+   +.",
    "  .+    +........+    +.",
    " .+     ++++++++++     +.",
    ".+                      +.",
    " .+     ++++++++++     +.",
    "  .+    +........+    +.",
    "   .+   +.      .+   +.",
    "    .+  +.      .+  +.",
    "     .+ +.      .+ +.",
    "      .++.      .++.",
    "       .+.      .+.",
    "        ..      ..",
}};
// clang-format on

const CursorImage& ImageOf(CursorShape shape) {
    switch (shape) {
        case CursorHollowCross: return HollowCross;
        case CursorUpDown: return UpDown;
        case CursorLeftRight: return LeftRight;
        default: return Arrow;
    }
}

/// A bit for each pixel that is one of `colors`, the leftmost in the highest bit.
auto Bitmap(const CursorImage& image, std::string_view colors) {
    // Starts as zeros, because the loops only set bits; rows left out are empty and add none.
    std::array<Uint8, Side * BytesPerRow> bits{};
    // Pixel 10 of row 2 goes to byte 2 * 4 + 10 / 8 = 9, as bit 0x80 >> 2 = 0x20.
    for (int y = 0; y < Side; ++y)
        for (int x = 0; x < std::ssize(image.Rows[y]); ++x)
            if (colors.find(image.Rows[y][x]) != colors.npos) bits[y * BytesPerRow + x / 8] |= 0x80 >> x % 8;
    return bits;
}

}  // namespace

void Cursors::SetCursor(CursorShape shape) {
    const CursorImage& image = ImageOf(shape);
    // SDL shows black where both bits are set and white where only the second is. Row 2 of the
    // arrow, ".+.", gives 0xA0 and 0xE0, so its middle pixel is white.
    auto black = Bitmap(image, "."), opaque = Bitmap(image, ".+");
    // The cursor built by the call before is owned here, and would leak if it were not freed.
    // Before the first it is null, which SDL ignores.
    SDL_FreeCursor(Cursor);
    Cursor = SDL_CreateCursor(black.data(), opaque.data(), Side, Side, image.HotX, image.HotY);
    SDL_SetCursor(Cursor);
}
