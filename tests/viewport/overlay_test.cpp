// What is drawn over the picture: the rubber band, inverted bars and the pointer.
#include "platform/screen_drawing.h"
#include "tests/viewport/view_fixture.h"
#include "viewport/cursors.h"
#include "viewport/invert_buffer.h"

namespace {

// Keeps one picture of a sphere as the reference. Expected pictures are made by inverting chosen
// pixels of it, so a figure that was not erased, or was erased twice, shows up as a difference.
class Overlay : public ViewFixture {
protected:
    Overlay() {
        SpoilBackBufferAtSwaps();
        Add(PrimitiveSphere);
        Frame = Show(View);
    }

    /// The frame with the pixels inverted for which `covered` holds.
    Picture Inverted(auto covered) const {
        // Works on a copy, row by row: with a width of 400, pixel 805 is x = 5, y = 2.
        Picture picture = Frame;
        for (int i = 0; i < std::ssize(picture.Pixels); ++i)
            if (covered(i % picture.Width, i / picture.Width))
                for (std::uint8_t& channel : picture.Pixels[i]) channel = ~channel;
        return picture;
    }

    Picture Crosshair(Pixel p) const {
        // The != acts as an exclusive or: the pixel where the two lines cross is inverted twice
        // and so keeps its colour.
        return Inverted([&](int x, int y) { return (x == p.X) != (y == p.Y); });
    }

    Picture Frame;
};

TEST_F(Overlay, TheBandLeavesOneFigureAtATime) {
    EXPECT_EQ(Type(SDLK_b), ResponseCapture | ResponseOverlay);
    EXPECT_TRUE(View.Dragging());
    // The crosshairs at the first two places must be gone again; one left behind would show in the
    // comparison.
    Move({{10, 20}, {0, 0}, {300, 250}});
    EXPECT_TRUE(Seen() == Crosshair({300, 250}));

    Press(SDL_BUTTON_LEFT, {300, 250});
    EXPECT_TRUE(Seen() == Frame);
    // The pointer leaves the area and returns, and the box must still end exactly at (100, 50).
    View.Motion(Area.W + 5, -10);
    View.Motion(100, 50);
    const Picture box = Seen();
    const auto onBox = [](int x, int y) {
        return x >= 100 && x <= 300 && y >= 50 && y <= 250 && (x == 100 || x == 300 || y == 50 || y == 250);
    };
    EXPECT_TRUE(box == Inverted(onBox));

    // A second b drops the box but keeps the band running, back at the stage where a crosshair
    // follows the pointer.
    Type(SDLK_b);
    EXPECT_TRUE(Seen() == Frame);
    Move({{40, 30}});
    EXPECT_TRUE(Seen() == Crosshair({40, 30}));

    Type(SDLK_ESCAPE);
    EXPECT_FALSE(View.Dragging());
    EXPECT_TRUE(Show(View) == Frame);
}

TEST_F(Overlay, NothingMovesUnderTheBand) {
    Type(SDLK_b);
    // While a band runs, the transform, view and mode keys must be swallowed, or the final picture
    // would differ from the reference.
    for (SDLKey key : {SDLK_g, SDLK_r, SDLK_s, SDLK_d, SDLK_KP1, SDLK_TAB})
        EXPECT_EQ(Type(key, KMOD_LSHIFT), ResponseNone);
    Move({{10, 10}, {20, 20}});
    PressKey(SDLK_LALT);
    Drag(SDL_BUTTON_LEFT, {20, 20}, {60, 60});
    EXPECT_TRUE(Show(View) == Frame);
}

TEST_F(Overlay, BarsAreAsWideAsAskedAndGoWhenDrawnAgain) {
    const auto drawBars = [] {
        const ScopedScreenDrawing screen(Area);
        InvertBuffer::CursorVertLine(50, 10, 50, 90, 5);
        InvertBuffer::CursorHorzLine(100, 200, 300, 200, 2);
    };
    drawBars();
    const auto onBars = [](int x, int y) {
        // The ends are exclusive: the upright bar covers columns 48 to 51 and rows 10 to 89, the
        // level one rows 199 and 200.
        return (x >= 48 && x < 52 && y >= 10 && y < 90) || (x >= 100 && x < 300 && y >= 199 && y < 201);
    };
    EXPECT_TRUE(Seen() == Inverted(onBars));
    // Inverting the same pixels a second time restores them, so the same call also serves to
    // erase.
    drawBars();
    EXPECT_TRUE(Seen() == Frame);
}

TEST_F(Overlay, CursorsHaveTheirHotSpotsAndColours) {
    const auto rowStart = [](int y) {
        const SDL_Cursor& cursor = *SDL_GetCursor();
        std::string row;
        for (int x = 0; x < 10; ++x) {
            // A row takes 4 bytes, with the leftmost pixel in the highest bit: x = 9 is bit 6 of
            // the row's second byte. In SDL a set data bit is black, a mask bit alone white, and
            // neither transparent.
            const auto bit = [&](const Uint8* bits) { return bits[4 * y + x / 8] >> (7 - x % 8) & 1; };
            row += bit(cursor.data) ? '.' : bit(cursor.mask) ? '+' : ' ';
        }
        return row;
    };
    const struct {
        CursorShape Shape;
        int HotX, HotY;
        std::string Row8;
    } cases[] = {{CursorHollowCross, 13, 14, "          "},
                 {CursorUpDown, 9, 14, ".+++++++ +"},
                 {CursorLeftRight, 13, 9, ".+        "},
                 {CursorShape(7), 0, 0, ".+     +. "}};
    for (const auto& [shape, hotX, hotY, row8] : cases) {
        Cursors::SetCursor(shape);
        EXPECT_EQ(std::pair(int(SDL_GetCursor()->hot_x), int(SDL_GetCursor()->hot_y)), std::pair(hotX, hotY));
        EXPECT_EQ(rowStart(8), row8);
    }
}

}  // namespace
