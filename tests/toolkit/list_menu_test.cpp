/*
 * Checks lists and menus through the clicks that they take and the pixels that they draw.
 * Clickable reads a list by clicking down its rows, while the menu's callback collects the chosen
 * ids in Chosen. Scrolling is tested by setting Position, dragging the knob or clicking the strip
 * beside the items.
 */
#include <cmath>
#include <set>

#include "tests/toolkit/widget_test.h"

namespace {

class List : public WidgetTest {
protected:
    PTK_List* Widget = Add<PTK_List>({0, 0, 200, 200});

    /// What clicks on each row from the top select.
    std::vector<std::string> Clickable() {
        std::vector<std::string> texts;
        // Rows are 18 high from y = 5, so 10 is inside the first. The eleventh click, at 190,
        // falls below the ten drawn rows and must select nothing.
        for (int y = 10; y < Widget->H; y += 18) {
            // Without this, a click that selects nothing would repeat the text before it.
            Widget->Selected.clear();
            Click(50, y);
            if (!Widget->Selected.empty()) texts.push_back(Widget->Selected);
        }
        return texts;
    }
};

TEST_F(List, SortsAndCutsLongTexts) {
    // Bytes compare as signed, so that a byte above 127 comes before every character.
    Widget->Fill({"b", "abcd", "C", "abc", "\xE9t\xE9", "ba", std::string(300, 'z')});
    // With fewer items than rows there is nothing to scroll, and the list still begins at the top.
    Widget->Position = 1;
    EXPECT_THAT(Clickable(), ElementsAre("\xE9t\xE9", "C", "abc", "abcd", "b", "ba", std::string(255, 'z')));

    Click(50, 10);
    Widget->PurgeList();
    EXPECT_EQ(Widget->Selected, "");
    EXPECT_THAT(Clickable(), IsEmpty());
}

TEST_F(List, ScrollsFromTheFirstItemToTheLastAndOnlyDrawnRowsTakeClicks) {
    std::vector<std::string> numbers;
    for (int i = 10; i < 40; ++i) numbers.push_back(std::to_string(i));
    Widget->Fill(numbers);
    // Thirty items in ten rows leave 20 to scroll, so 0.5 shows 20 to 29. Positions out of range
    // go to the nearer end, and NaN to the top.
    for (auto [position, last] :
         {std::pair{0.0f, "19"}, {0.5f, "29"}, {1, "39"}, {-3, "19"}, {7, "39"}, {NAN, "19"}}) {
        SCOPED_TRACE(position);
        Widget->Position = position;
        const auto texts = Clickable();
        ASSERT_EQ(texts.size(), 10u);
        EXPECT_EQ(texts.back(), last);
        Widget->Selected = last;
        EXPECT_EQ(ExtentOf(FullFrame(), {19, 53, 104}), (Rect{4, 5 + 9 * 18, 192, 19}));
    }
}

TEST_F(List, ALongTextIsDrawnCutInsideItsRow) {
    const Picture blank = FullFrame();
    for (int length : {30, 200}) {
        Widget->Fill({std::string(length, 'H')});
        const Picture drawn = FullFrame();
        EXPECT_FALSE(drawn.Crop(170, 0, 20, 30) == blank.Crop(170, 0, 20, 30));
        EXPECT_TRUE(drawn.Crop(197, 0, 50, 30) == blank.Crop(197, 0, 50, 30));
    }
}

class Menu : public WidgetTest {
protected:
    // The callback captures nothing, so it needs a static to write to; the constructor empties it
    // for each test.
    static inline std::vector<int> Chosen;
    PTK_Menu* Widget = Add<PTK_Menu>({0, 0, 200, 160});

    Menu() {
        Chosen.clear();
        Widget->ItemCallback = [](int id) { Chosen.push_back(id); };
        for (int id = 1; id <= 10; ++id) Widget->Push("item", id);
    }
};

TEST_F(Menu, AClickOnADrawnItemReportsItAndHidesTheMenu) {
    EXPECT_EQ(ExtentOf(Frame(), Grey(160)), (Rect{1, 31, 197, 6 * 20 - 3}));
    // Six rows of 20 begin at y = 30, newest item first, so 10 and 155 miss them. Without a scroll
    // strip x = 190 still belongs to the row, and y = 60 picks the second item, 9. That hides the
    // menu, and the last click finds nothing to choose.
    Click(50, 10);
    Click(50, 155);
    Click(190, 60);
    Click(50, 40);
    EXPECT_THAT(Chosen, ElementsAre(9));
    EXPECT_FALSE(Widget->Visible);
}

TEST_F(Menu, TheKnobScrollsToTheOldestItem) {
    Widget->Scroll = true;
    Press(190, 10);
    for (auto [y, position] : {std::pair{80, 0.5f}, {-50, 0}, {500, 1}}) {
        Move(0, y);
        EXPECT_EQ(Widget->Position, position);
    }
    Release(0, 0);
    // The knob has been let go, so this must not move it from the bottom.
    Move(0, 0);
    EXPECT_EQ(Frame().At(190, 150), (Rgb{128, 144, 160}));
    Click(50, 140);
    EXPECT_THAT(Chosen, ElementsAre(1));
}

TEST_F(Menu, EveryItemCanBeReachedHoweverManyThereAre) {
    Widget->Scroll = true;
    Widget->H = 110;
    std::set<int> reached;
    const auto chooseAllRows = [&] {
        for (int y = 40; y < Widget->H; y += 20) {
            Click(50, y);
            // Choosing an item hides the menu, and a hidden one would take no more clicks.
            Widget->Visible = true;
            reached.insert(Chosen.back());
        }
    };

    for (int id = 11; id <= 200; ++id) Widget->Push("item", id);
    // Only four rows fit now, so the stops of the knob may lie at most four items apart, or some
    // would be skipped.
    for (int y = 0; y < 120; ++y) {
        Widget->Position = 0;
        Press(190, 10), Move(190, y), Release(190, y);
        chooseAllRows();
    }
    EXPECT_EQ(reached.size(), 200u) << "by the knob";

    for (int id = 201; id <= 2000; ++id) Widget->Push("item", id);
    reached.clear();
    // 300 pages of four rows show at most 1200 items, so it takes both passes, down from the top
    // and up from the bottom, to meet all 2000.
    for (auto [position, y] : {std::pair{0, 109}, {1, 1}}) {
        Widget->Position = position;
        for (int page = 0; page < 300; ++page) chooseAllRows(), Click(190, y);
    }
    EXPECT_EQ(reached.size(), 2000u) << "by the strip";
}

TEST_F(Menu, ALongTextIsDrawnCutInsideItsRow) {
    const auto topRow = [&](int length) {
        // The newest item is on top, so each call draws its own text in the cropped row. The crop
        // is wider than the menu and would show text running out of it.
        Widget->Push(std::string(length, 'H'), 0);
        return FullFrame().Crop(0, 30, 250, 20);
    };
    const Picture full = topRow(24);
    EXPECT_TRUE(topRow(26) == full);
    EXPECT_TRUE(topRow(200) == full);
}

TEST_F(Menu, NeedsNoCallback) {
    Widget->ItemCallback = nullptr;
    Click(50, 40);
    EXPECT_FALSE(Widget->Visible);
}

TEST_F(Menu, TheFreeIdIsTheSmallestPositiveOne) {
    EXPECT_EQ(Widget->GetFreeID(), 11);
    Widget->PurgeList();
    // The gap at 3 is to be found though 4 is taken, and -1 doesn't count.
    for (int id : {-1, 4, 1, 2}) Widget->Push("item", id);
    EXPECT_EQ(Widget->GetFreeID(), 3);
}

}  // namespace
