/*
 * Follows glyphs from their source text and binary file to the pixels of a button's label. The
 * first tests feed hand-made bytes to the decoder, damaged ones included, and check what is loaded
 * or reported. Others draw into a small raster or compile a tiny font. The Lettering tests put
 * text on one button and measure its ink in the frame.
 */
#include <algorithm>
#include <climits>
#include <set>
#include <sstream>

#include "assets/tools/font_source.h"
#include "tests/support/temp_folder.h"
#include "tests/toolkit/widget_test.h"

namespace {

using Record = std::vector<std::int32_t>;

// Twelve words: one that the decoded glyph doesn't keep, the count of strokes, four for the box,
// and three points of two words each.
const Record Arch = {99, 1, -10, 0, 70, 120, 5, 5, 35, 205, 65, 5};

/// A font of arches but for the record of 'A'.
std::string FontBytes(bool littleEndian, const Record& capitalA = Arch) {
    // The first byte tells the byte order. The word 1 follows as 1 0 0 0 if it is little-endian,
    // and as 0 0 0 1 otherwise.
    std::string bytes(1, littleEndian ? 1 : 0);
    for (int code = 0; code < GlyphCount; ++code)
        for (std::int32_t word : code == 'A' ? capitalA : Arch)
            for (int shift : {0, 8, 16, 24}) bytes += char(word >> (littleEndian ? shift : 24 - shift));
    return bytes;
}

// The raster's first pixel is at the bottom left, so its rows are turned over to read from the
// top.
std::vector<std::string> Sketch(const GlyphRaster& raster) {
    std::vector<std::string> rows(raster.Height);
    for (std::size_t i = 0; i < raster.Pixels.size(); ++i)
        rows[raster.Height - 1 - i / raster.Width] += raster.Pixels[i] ? '#' : '.';
    return rows;
}

TEST(FontFile, BothByteOrdersLoadAlike) {
    const PTK_Glyph arch{{-10, 0}, {70, 120}, {{{{5, 5}, {35, 205}, {65, 5}}}}};
    for (bool littleEndian : {true, false}) {
        PTK_Glyphs glyphs;
        EXPECT_TRUE(PTK_FontFile::Decode(FontBytes(littleEndian), glyphs));
        EXPECT_EQ(std::ranges::count(glyphs, arch), GlyphCount);
    }
}

TEST(FontFile, DamageKeepsTheGlyphsBeforeIt) {
    // That is 1 + 65 * 48 = 3121 bytes. Adding 47 below leaves the record of 'A' one byte short.
    const std::size_t startOfA = 1 + 'A' * Arch.size() * sizeof(std::int32_t);
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"cut between records", FontBytes(true).substr(0, startOfA)},
        {"cut in the last word", FontBytes(true).substr(0, startOfA + 47)},
        {"negative count", FontBytes(true, {0, -1, 0, 0, 9, 9})},
        {"huge count", FontBytes(true, {0, INT_MAX, 0, 0, 9, 9})},
        {"empty box", FontBytes(true, {0, 1, 0, 0, 0, 9, 0, 0, 0, 0, 0, 0})},
        {"huge box", FontBytes(true, {0, 1, INT_MIN, 0, INT_MAX, 9, 0, 0, 0, 0, 0, 0})},
        {"far point", FontBytes(true, {0, 1, 0, 0, 1, 1, 0, 0, 0, 0, 0, 1000000})},
    };
    for (const auto& [damage, bytes] : cases) {
        PTK_Glyphs glyphs;
        EXPECT_FALSE(PTK_FontFile::Decode(bytes, glyphs)) << damage;
        // 'A' and the codes after it must stay blank. Keeping part of the bad record, or reading
        // on past it, would change this count.
        EXPECT_EQ(std::ranges::count(glyphs, PTK_Glyph{}), GlyphCount - 'A') << damage;
    }
    PTK_Glyphs glyphs;
    EXPECT_TRUE(PTK_FontFile::Decode(FontBytes(true, {0, 0, 0, 0, 0, 0}), glyphs)) << "a blank needs no box";
}

TEST(FontFile, TheFieldsTakeWhatThePlexaraFontDraws) {
    PTK_Glyphs glyphs;
    ASSERT_TRUE(PTK_FontFile::Decode(FileContents(std::string(ASSET_FOLDER) + "/.Pfont"), glyphs));
    for (int code = 0; code < 256; ++code) {
        // A space counts as drawn though it needs no strokes. The test against GlyphCount comes
        // first because it guards the index.
        const bool shown = code == ' ' || (code < GlyphCount && !glyphs[code].Strokes.empty());
        EXPECT_EQ(PTK_Text::Draws(char(code)), shown) << "code " << code;
    }
}

TEST(FontFileDeathTest, AMissingOrDamagedFontIsSaidOnce) {
    // This style runs the test binary afresh for the child, which therefore doesn't inherit the
    // windows and threads of earlier tests.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto loadTwice = [](bool exists) {
        {
            // The block removes the folder before _Exit, which runs no destructors. The windows
            // are declared after the folder and so go first.
            const TempFolder folder;
            if (exists) WriteFile(folder / ".Pfont", "");
            const PTK_Window sound(ASSET_FOLDER), first(folder.Path()), second(folder.Path());
        }
        std::_Exit(0);
    };
    // The pattern admits a single line, so neither the sound window nor the second faulty one may
    // print anything.
    EXPECT_EXIT(loadTwice(false), testing::ExitedWithCode(0), "^[^\n]*/\\.Pfont can't be opened[^\n]*\n$");
    EXPECT_EXIT(loadTwice(true), testing::ExitedWithCode(0), "^[^\n]*/\\.Pfont is damaged[^\n]*\n$");
}

TEST(Glyph, LinesAreThinAndClipped) {
    GlyphRaster raster(7, 4);
    ptku_Bresenham::Render(raster, 0, 0, 4, 2);
    // Of the rows from 5 down to -1 only 3 to 0 lie on the raster; the rest must be dropped, not
    // wrapped.
    ptku_Bresenham::Render(raster, 7, 5, 5, -1);
    EXPECT_THAT(Sketch(raster), ElementsAre("......#", "...##.#", ".##...#", "#....#."));
}

TEST(FontSource, GivesThePixelsThatItNamesOrTheLineThatIsWrong) {
    const std::string guides = "# A comment.\ncolumn l 0 0 0\ncolumn r 3 4 5\n\nrow b 0 0 0\nrow t 3 4 5\n";
    std::istringstream source(guides + "glyph # lb rt lt | rb\n");
    PTK_Glyphs glyphs;
    ASSERT_EQ(CompileFont(source, glyphs), 0);
    // At 8 x 12 the guides take their first numbers, so r and t are 3. The stroke runs from (0, 0)
    // to (3, 3) and back to (0, 3); after the bar, rb stands alone as a dot at (3, 0).
    const auto sketch = Sketch(glyphs['#'].Rasterize(8, 12));
    EXPECT_THAT(std::vector(sketch.end() - 5, sketch.end()),
                ElementsAre("........", "####....", "..#.....", ".#......", "#..#...."));

    for (const char* wrong : {"glyph A lb rx", "glyph AB lb", "row x 0 5 0", "row x 1 1", "letter A"}) {
        std::istringstream faulty(guides + wrong);
        // The guides fill six lines, comment and blank included, so the faulty line is the
        // seventh.
        EXPECT_EQ(CompileFont(faulty, glyphs), 7) << wrong;
    }
}

class Lettering : public WidgetTest {
protected:
    PTK_Button* Button = Add<PTK_Button>({});

    Picture Shown(const std::string& text, int w, int h) {
        Button->Bevel = false;
        // Pressing darkens the face by 32, so 134 comes out as 102 and Ink still finds only the
        // letters.
        Button->Color = Button->Active ? Grey(102 + 32) : Background;
        Button->Text = text;
        Button->W = w;
        Button->H = h;
        return FullFrame();
    }
    Rect Ink(const std::string& text, int w, int h) { return ExtentOfAllBut(Shown(text, w, h), Background); }
};

TEST_F(Lettering, EveryCharacterIsDistinctAndWholeInEverySize) {
    std::vector<int> inkAtFullSize;
    // Height 20 must come first: its pass records the ink that the other heights are compared
    // with.
    for (int boxHeight : {20, 16, 18, 25, 30}) {
        std::set<std::vector<Rgb>> seen;
        for (char character = ' '; character <= '~'; ++character) {
            SCOPED_TRACE(testing::Message() << character << " in a box of " << boxHeight);
            const Picture picture = Shown({character}, 40, boxHeight).Crop(0, 0, 40, 30);
            const int ink = 40 * 30 - picture.Count(Background);
            // The space is the first one in, so a character that draws nothing is caught as its
            // duplicate.
            EXPECT_TRUE(seen.insert(picture.Pixels).second);
            EXPECT_LT(ExtentOfAllBut(picture, Background).W, PTK_Text::CharWidth(0, boxHeight));
            if (boxHeight == 20) inkAtFullSize.push_back(ink);
            EXPECT_GE(ink, inkAtFullSize[character - ' ']);
        }
    }
}

TEST_F(Lettering, TextIsCentredAndTurnsWhiteAndSinksWhenPressed) {
    // Three cells of 8 x 12, of which a capital takes the lower left 5 x 8 above two rows for descenders.
    EXPECT_EQ(Ink("HHH", 100, 20), (Rect{38, 6, 21, 8}));
    // Three cells take 24 of 100 pixels and begin at 38. A cell is 12 high and spans rows 4 to 15,
    // so a descender ends at 16.
    EXPECT_EQ(Ink("p", 100, 20).Bottom(), 16);
    // Bytes without a glyph take no cell: H alone begins at (100 - 8) / 2 = 46.
    EXPECT_EQ(Ink("\xe9H\xff", 100, 20), (Rect{46, 6, 5, 8}));
    EXPECT_NEAR(Shown("HHH", 100, 20).At(38, 6)[0], 0.15 * 102, 1);

    Button->Active = true;
    EXPECT_EQ(Ink("HHH", 100, 20), (Rect{39, 7, 21, 8}));
    EXPECT_NEAR(Shown("HHH", 100, 20).At(39, 7)[0], 0.15 * 102 + 0.85 * 255, 1);
}

TEST_F(Lettering, TextFarTooWideForItsBoxIsLeftOut) {
    // 27 cells are 216 wide and still drawn, from -8 on, so that the last one begins at 200. One
    // more makes 224, and nothing is drawn.
    EXPECT_GT(Ink(std::string(27, 'H'), 200, 20).Right(), 200);
    EXPECT_EQ(Ink(std::string(28, 'H'), 200, 20), Rect{});
}

}  // namespace
