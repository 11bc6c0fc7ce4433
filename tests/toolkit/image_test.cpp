/*
 * Checks images from their XPM or raw source to the screen. The Xpm tests look at the converted
 * bytes and at the built-in icons as text. The Images tests put a picture on a label or button,
 * then measure where its colours land in the frame or ask OpenGL which textures still exist.
 */
#include <SDL.h>

#include <cstring>

#include "tests/toolkit/widget_test.h"

namespace {

using Images = WidgetTest;

constexpr Rgb Red = {255, 0, 0}, Blue = {0, 0, 255};

TEST(Xpm, RowsComeBottomFirstWithTheBottomLeftColourTransparent) {
    const char* const icon[] = {"2 2 5 2",       "   c None",    "aa c #010203", "ab c #FFFFFF",
                                "ab\tc #A0B1C2", "zz c #010203", "abzz",         "aaab"};
    // The rows read aa ab, then ab zz. The later of the two definitions of ab counts, and zz is
    // transparent too because it has the same colour as the bottom left aa.
    EXPECT_THAT(ptku_Glyphic::Create(icon),
                ElementsAre(0, 0, 0, 0, 0xA0, 0xB1, 0xC2, 255, 0xA0, 0xB1, 0xC2, 255, 0, 0, 0, 0));
}

TEST(Xpm, TheIconsAreWhole) {
    std::vector<std::pair<Xpm, std::string>> icons = {{BannerIcon, "258 12 9 1"},
                                                      {EmblemIcon, "16 16 13 1"},
                                                      {TranslateIcon, "18 18 3 1"},
                                                      {ZoomIcon, "18 18 3 1"},
                                                      {BarIcon, "18 18 4 1"}};
    for (Xpm page : PageIcons) icons.emplace_back(page, "46 46 33 1");
    for (const auto& [icon, expected] : icons) {
        // The counts in the header index the strings below, so a wrong header has to stop the test
        // here.
        ASSERT_EQ(icon[0], expected);
        const XpmHeader header = ptku_XPM::getXPMheader(icon);
        std::string names;
        for (int line = 2; line <= header.Colors; ++line) names += icon[line][0];
        for (int row = 1; row <= header.Height; ++row)
            EXPECT_EQ(std::strspn(icon[header.Colors + row], names.c_str()), std::size_t(header.Width))
                << expected;
    }

    SDL_Surface* windowIcon = SDL_LoadBMP(ASSET_FOLDER "/icon.bmp");
    ASSERT_TRUE(windowIcon);
    EXPECT_EQ(windowIcon->w, 32);
    SDL_FreeSurface(windowIcon);
}

TEST_F(Images, AnIconIsCentredUprightAndSeeThrough) {
    auto* label = Add<PTK_Label>({10, 10, 30, 20});
    label->Content = ContentImage;
    // A label without an image draws nothing, not even a face.
    EXPECT_EQ(Frame().Count(Background), Width * Height);

    label->Glyphic(Window.GlyphicXPM(BarIcon));
    const Picture picture = Frame();
    // The 18 x 18 icon is centred at (16, 11). Its white bar has a shade one pixel further right
    // and down, which would lie above it if the icon were upside down.
    EXPECT_EQ(ExtentOf(picture, Grey(255)), (Rect{20, 18, 10, 3}));
    EXPECT_EQ(ExtentOfAllBut(picture, Background), (Rect{20, 18, 11, 4}));
}

TEST_F(Images, AStretchedImageIsUprightAndHasNoFringe) {
    std::vector<std::uint8_t> rgba;
    for (int pixel = 0; pixel < 5 * 6; ++pixel) {
        // Raw rows come bottom first, so the red half belongs at the bottom.
        const Rgb color = pixel < 5 * 3 ? Red : Blue;
        rgba.insert(rgba.end(), {color[0], color[1], color[2], 255});
    }
    auto* label = Add<PTK_Label>({10, 10, 80, 80});
    label->Content = ContentImage;
    label->Fill = true;
    label->Glyphic(Window.GlyphicRAW(rgba.data(), 5, 6, FilterLinear));

    const Picture picture = Frame();
    // The image fills the label but for 2 pixels on each side. Its edges must keep their pure
    // colours, without any blending from beyond them.
    EXPECT_EQ(ExtentOfAllBut(picture, Background), (Rect{12, 12, 76, 76}));
    for (int x : {12, 87}) {
        EXPECT_EQ(picture.At(x, 12), Blue);
        EXPECT_EQ(picture.At(x, 87), Red);
    }
    // The two halves meet at 12 + 76 / 2 = 50, where the linear filter mixes them.
    EXPECT_THAT(picture.At(50, 50), testing::Not(testing::AnyOf(Red, Blue)));
}

TEST_F(Images, ATextureGoesWithItsSuccessorOrItsWindow) {
    std::vector<GLuint> names;
    {
        PTK_Window popup(ASSET_FOLDER);
        auto* button = popup.Add<PTK_Button>();
        for (Xpm icon : {BannerIcon, BarIcon}) {
            PTK_Glyphic image = popup.GlyphicXPM(icon);
            // The name is noted before the image is moved into the button.
            names.push_back(image.Texture.Name());
            button->Glyphic(std::move(image));
        }
        // The second image has replaced the first, whose texture must be gone while the window
        // still lives.
        EXPECT_FALSE(glIsTexture(names[0]));
        EXPECT_TRUE(glIsTexture(names[1]));
    }
    EXPECT_FALSE(glIsTexture(names[1]));
}

}  // namespace
