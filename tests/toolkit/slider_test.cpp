/*
 * Checks the scroll bar and the horizontal slider by pressing, moving and releasing the mouse on
 * them. The tests compare the resulting Position or Value, the callback reasons gathered in
 * Reasons, and the place of the knob in a frame. The slider's text and value are also checked for
 * rounding, and its drawing for values that are out of range.
 */
#include <cmath>

#include "tests/toolkit/widget_test.h"

namespace {

using ScrollBar = WidgetTest;

TEST_F(ScrollBar, TheThumbFollowsThePointerBetweenTheArrows) {
    auto* bar = Add<PTK_ScrollBar>({0, 0, 20, 200}, MaskPress | MaskDrag);
    const Picture atTop = Frame();
    Press(10, 27);
    // The thumb travels 116 pixels, from y = 25 to 141, so 83 is halfway. The pointer is far to
    // the right of the bar, which must not end the drag.
    for (auto [y, position] : {std::pair{25, 0.0f}, {83, 0.5f}, {-99, 0}, {141, 1}, {999, 1}}) {
        Move(300, y);
        EXPECT_EQ(bar->Position, position) << y;
    }
    // At the end the thumb looks the same, just 116 pixels lower.
    EXPECT_TRUE(Frame().Crop(2, 138, 16, 40) == atTop.Crop(2, 22, 16, 40));
    Release(300, 0);
    Move(10, 83);
    EXPECT_EQ(bar->Position, 1);
    // Each move is reported, even one that leaves Position as it was. The release is not, since
    // the mask leaves it out.
    EXPECT_THAT(Reasons,
                ElementsAre(ReasonPress, ReasonDrag, ReasonDrag, ReasonDrag, ReasonDrag, ReasonDrag));
}

TEST_F(ScrollBar, ArrowsStepSnapToTheEndsAndNeverPassThem) {
    constexpr int Up = 10, Down = 190;
    auto* bar = Add<PTK_ScrollBar>({0, 0, 20, 200});
    // 0.5 moves by its step, but 0.05 - 0.02 = 0.03 is close enough to the end to become 0, as
    // 0.97 becomes 1.
    for (auto [from, step, y, to] : {std::tuple{0.5f, 0.02f, Up, 0.48f},
                                     {0.5, 0.02, Down, 0.52},
                                     {0.05, 0.02, Up, 0},
                                     {0.95, 0.02, Down, 1},
                                     {0.15, 0.25, Up, 0},
                                     {0.5, INFINITY, Down, 1}}) {
        bar->Position = from;
        bar->Step = step;
        Click(10, y);
        EXPECT_FLOAT_EQ(bar->Position, to) << from << " by " << step;
    }
}

/// From 0 to 100, on a track from x = 32 to 190.
class Slider : public WidgetTest {
protected:
    static constexpr Rgb KnobColor = {255, 0, 0};
    PTK_Slider_Horz* Widget = Add<PTK_Slider_Horz>({0, 0, 200, 20}, MaskRelease | MaskDrag);

    Slider() {
        Widget->Max(100);
        Widget->CurrentValue = 50;
        Widget->BarColor = KnobColor;
    }

    /// The face begins inside the bevel.
    int KnobLeft() { return ExtentOf(FullFrame(), KnobColor).X - 1; }
};

TEST_F(Slider, TheKnobCanBeGrabbedAnywhereOnIt) {
    // Half the range puts the knob in the middle of the track: (32 + 190) / 2 = 111.
    ASSERT_EQ(KnobLeft(), 111);
    for (auto [x, y, grabs] :
         {std::tuple{106, 10, false}, {107, 4, true}, {119, 16, true}, {120, 10, false}, {111, 3, false}}) {
        Press(x, y);
        EXPECT_EQ(Widget->Active, grabs) << x << ", " << y;
        Release(x, y);
    }
}

TEST_F(Slider, ADragMovesTheValueInProportionAndStopsAtTheEnds) {
    Press(115, 10);
    // From 115 to 147 is 32 of 158 pixels, or 20.25 of 100, so 50 becomes 70.25 and is cut to 70.
    for (auto [x, value] : {std::pair{147, 70}, {191, 100}, {115, 50}, {31, 0}}) {
        Move(x, 100);
        EXPECT_EQ(Widget->Value(), value) << x;
    }
    Release(300, 100);
    // After the release a move inside the slider must change nothing.
    Move(150, 10);
    EXPECT_EQ(Widget->Value(), 0);
    EXPECT_THAT(Reasons, ElementsAre(ReasonDrag, ReasonDrag, ReasonDrag, ReasonDrag, ReasonRelease));
}

TEST_F(Slider, OnlyTheButtonThatTookHoldOfTheKnobLetsGoOfIt) {
    for (int other : {SDL_BUTTON_RIGHT, SDL_BUTTON_MIDDLE}) {
        SCOPED_TRACE(other);
        Reasons.clear();
        Widget->CurrentValue = 50;
        Press(115, 10);
        Press(115, 10, other);
        // The release of the other button neither ends the drag nor reaches the callback.
        Release(115, 10, other);
        Move(147, 10);
        EXPECT_EQ(Widget->Value(), 70);
        Release(147, 10);
        EXPECT_FALSE(Widget->Active);

        // The other button may take hold in its turn, and then the left one goes unheard.
        Press(150, 10, other);
        Press(147, 10);
        Release(147, 10);
        EXPECT_TRUE(Widget->Active);
        Release(150, 10, other);
        EXPECT_FALSE(Widget->Active);
        // One drag and the left button's release come from the first half. The second adds only
        // the release of the button that held the knob.
        EXPECT_THAT(Reasons, ElementsAre(ReasonDrag, ReasonRelease, ReasonRelease));
    }
}

TEST_F(Slider, TheValueIsCutToItsDecimals) {
    // Cutting goes towards zero and leaves no "-0". As a float 0.45 lies just below 0.45, so a
    // plain cut could give 0.44, and 1e10 doesn't fit a 32-bit integer.
    for (auto [value, decimals, text] : {std::tuple{12.349f, 2, "12.34"},
                                         {2.999, 1, "2.9"},
                                         {-1.25, 1, "-1.2"},
                                         {0.45, 2, "0.45"},
                                         {-0.5, 0, "0"},
                                         {1e10, 0, "10000000000"}}) {
        Widget->CurrentValue = value;
        Widget->Decimals = decimals;
        // CurrentValue was set directly, so the text is read only after a frame has been drawn.
        FullFrame();
        EXPECT_EQ(Widget->ValueText, text);
        EXPECT_EQ(Widget->Value(), std::stof(text));
    }
}

TEST_F(Slider, ShowsEveryNumberThatItsDecimalsHoldAsItIs) {
    for (int decimals : {0, 1, 2, 3}) {
        Widget->Decimals = decimals;
        const float scale = std::pow(10.f, decimals);
        for (int units = -2000; units <= 2000; ++units) {
            const float value = units / scale;
            Widget->Show(value);
            // Any digit lost in the cut fails here, for all 4001 numbers at each setting; with 3
            // decimals they run from -2 to 2 in steps of 0.001.
            ASSERT_EQ(Widget->Value(), value) << "with " << decimals << " decimals";
        }
    }
}

TEST_F(Slider, WithoutARangeTheKnobRestsAtTheLeft) {
    Widget->Min(1);
    // The minimum is 1, so the range is first empty and then reversed. Neither gives a proportion
    // to place the knob by, and the knob can't be grabbed.
    for (auto [maximum, left] : {std::pair{1, 16}, {-1, 8}}) {
        Widget->Max(maximum);
        EXPECT_EQ(KnobLeft(), left);
        Press(left + 2, 10);
        EXPECT_FALSE(Widget->Active);
    }
}

TEST_F(Slider, TheKnobNeverLeavesTheSlider) {
    Widget->W = 100;
    for (float value : {100.0f, 1e30f, -1e30f, NAN}) {
        Widget->CurrentValue = value;
        // The ink must cover the slider's bounds exactly, so a knob drawn outside them for a huge
        // value or NaN would widen the extent.
        EXPECT_EQ(ExtentOfAllBut(FullFrame(), Background), Widget->Bounds()) << value;
    }
}

}  // namespace
