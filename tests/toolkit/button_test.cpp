/*
 * Checks how buttons look and how they change state. The tests add buttons to the fixture's
 * window, send mouse events, and then look at Active or at a cropped frame that Sketch turns into
 * one character per pixel.
 */
#include <map>

#include "tests/toolkit/widget_test.h"

namespace {

using Buttons = WidgetTest;

std::vector<std::string> Sketch(const Picture& picture, const std::map<Rgb, char>& legend) {
    std::vector<std::string> rows(picture.Height);
    for (int y = 0; y < picture.Height; ++y)
        for (int x = 0; x < picture.Width; ++x)
            rows[y] += legend.contains(picture.At(x, y)) ? legend.at(picture.At(x, y)) : '?';
    return rows;
}

TEST_F(Buttons, AreRaisedUntilPressedAndThenSunkenAndDarker) {
    auto* button = Add<PTK_Button>({10, 10, 6, 5});
    button->Color = {20, 200, 255};
    // A pressed face is 32 darker in each channel and stops at 0: {20, 200, 255} becomes {0, 168,
    // 223}. Colours missing here show up as '?'.
    const std::map<Rgb, char> legend = {
        {Grey(204), 'L'}, {Grey(102), 'm'}, {Grey(68), 'D'}, {button->Color, '.'}, {{0, 168, 223}, ':'}};
    const auto sketch = [&] { return Sketch(Frame().Crop(10, 10, 6, 5), legend); };

    EXPECT_THAT(sketch(), ElementsAre("LLLLLD", "L...mD", "L...mD", "LmmmmD", "DDDDDD"));
    Press(12, 12);
    EXPECT_THAT(sketch(), ElementsAre("DDDDDD", "DmmmmL", "Dm:::L", "Dm:::L", "DLLLLL"));
    // The button is still held down, so without its bevel the whole box has the darker face.
    button->Bevel = false;
    EXPECT_THAT(sketch(), testing::Each("::::::"));
}

TEST_F(Buttons, TogglesFlipOnTheLeftButtonOnly) {
    auto* toggle = Add<PTK_Button>({0, 0, 50, 20});
    toggle->Toggle = true;
    Press(5, 5, SDL_BUTTON_RIGHT);
    EXPECT_FALSE(toggle->Active);
    Release(5, 5, SDL_BUTTON_RIGHT);
    Click(5, 5);
    EXPECT_TRUE(toggle->Active);
    Click(5, 5);
    EXPECT_FALSE(toggle->Active);
}

TEST_F(Buttons, OfAGroupOnlyTheLastPressedIsOn) {
    PTK_Group group;
    const std::array radios = {Add<PTK_Button>({0, 0, 50, 20}), Add<PTK_Button>({50, 0, 50, 20})};
    for (PTK_Button* radio : radios) radio->Group(&group);
    // The repeated 1 shows that a second click on the chosen button leaves it on, unlike a toggle.
    for (int pressed : {0, 1, 1, 0}) {
        Click(5 + 50 * pressed, 5);
        EXPECT_TRUE(radios[pressed]->Active);
        EXPECT_FALSE(radios[1 - pressed]->Active);
    }
}

}  // namespace
