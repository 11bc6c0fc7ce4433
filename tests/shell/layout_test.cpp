/*
 * Checks how panes, and the bars 4 pixels thick between them, tile a window of 720 by 540, driving
 * the shell with keys, mouse input and resizes. Results are read from pane bounds, pane counts and
 * screenshots. Steps within a test build on one another: a drag often grabs a bar where the
 * previous step left it, so changing one step shifts the coordinates that later ones need.
 */
#include <random>

#include "tests/shell/shell_fixture.h"

using Layout = ShellTest;

TEST_F(Layout, AResizeRebuildsTheDefaultLayoutWhateverWasOpen) {
    EXPECT_EQ(Pane(PaneControlPanel).Bounds(), (Rect{0, 0, 720, 25}));
    EXPECT_EQ(Pane(PaneModelView).Bounds(), (Rect{0, 29, 720, 349}));
    EXPECT_EQ(Pane(PaneMainPanel).Bounds(), (Rect{0, 382, 720, 158}));
    // The crop ends at row 349, so it holds the upper bar and most of the view but nothing of the
    // main panel. The pixels checked next lie on the bar's first and last rows, 25 and 28.
    const Picture atStart = Screenshot().Crop(0, 0, 720, 350);
    EXPECT_EQ(atStart.At(9, 25), (Rgb{224, 224, 232}));
    EXPECT_EQ(atStart.At(9, 28), (Rgb{56, 56, 58}));

    Key(SDLK_b);
    // Each round ends with a click, F2 and Space, so the next resize has to clear whatever state
    // they left; the return to 720 by 540 does so for the last round.
    for (auto [width, height] : {std::pair{800, 600}, {30, 20}, {1, 2}, {3, 1}}) {
        Resize(width, height);
        EXPECT_FALSE(Wm.Captured || Wm.Overlay || Scene.Mode(ModeBorder));
        Click({0, 0});
        Key(SDLK_F2);
        Key(SDLK_SPACE);
    }
    Resize(720, 540);
    EXPECT_EQ(PopupCount(), 0);
    EXPECT_TRUE(Screenshot().Crop(0, 0, 720, 350) == atStart);
}

TEST_F(Layout, ADraggedBarShowsALineAndStopsAtItsNeighbours) {
    Move({100, LowerBar});
    Down();
    const Picture before = Screenshot();
    Move({100, 300});
    Move({100, 200});
    // The line inverts what lies under it. Moving on from 300 to 200 must therefore also put row
    // 300 back as it was.
    EXPECT_EQ(Screenshot().At(3, 200)[0], 255 - before.At(3, 200)[0]);
    EXPECT_EQ(Screenshot().At(3, 300), before.At(3, 300));
    Up();
    // The bar's first row lands on the release point: dropped at 200 it covers rows 200 to 203,
    // and the main panel starts at 204.
    EXPECT_EQ(Pane(PaneMainPanel).Y, 204);

    Drag({100, 202}, {100, 539});
    // Downwards the bar stops at 515, 25 above the window's end. Upwards it stops at 53, 25 below
    // row 28, where the upper bar ends.
    EXPECT_EQ(Pane(PaneMainPanel).Y, 540 - 25 + 4);
    Drag({100, 517}, {100, 0});
    EXPECT_EQ(Pane(PaneMainPanel).Y, 25 + 25 + 3 + 4);
    Drag({100, UpperBar}, {100, 0});
    EXPECT_EQ(Pane(PaneControlPanel).H, 25);
}

TEST_F(Layout, ADragThatBeganElsewhereOrWouldBreakTheTilingMovesNoBar) {
    Drag(InControlPanel, {100, UpperBar + 1});
    EXPECT_EQ(Pane(PaneControlPanel).H, 25);

    ClickBar(InView, {300, LowerBar}, SDL_BUTTON_RIGHT);
    // A bar starting at 719 would cover columns up to 722, outside the window. The drag is dropped
    // whole, and the bar stays at 300 instead of stopping at a limit.
    Drag({302, 100}, {719, 100});
    EXPECT_EQ(Pane(PaneModelView).X, 304);
    Drag({302, 100}, {500, 100});
    EXPECT_EQ(Pane(PaneModelView).X, 504);
}

TEST_F(Layout, SplitsAndJoinsInBothDirections) {
    // The pane the pointer comes from is the one that is split, at the point clicked on the bar.
    // The first click makes two columns; the next two divide the left one at row 100 and the right
    // one at row 200.
    ClickBar(InView, {300, LowerBar}, SDL_BUTTON_RIGHT);
    ClickBar(InView, {302, 100}, SDL_BUTTON_RIGHT);
    ClickBar({500, 100}, {302, 200}, SDL_BUTTON_RIGHT);
    ASSERT_EQ(Panes(PaneModelView).size(), 4u);
    EXPECT_EQ(Pane(PaneModelView, 0).Bounds(), (Rect{304, 204, 416, 174}));
    EXPECT_EQ(Pane(PaneModelView, 3).Bounds(), (Rect{0, 29, 300, 71}));

    Drag({100, 102}, {100, 250});
    EXPECT_EQ(Pane(PaneModelView, 3).H, 221) << "past the level of the bar in the other column";

    // The pane the pointer comes from also decides who survives a join: the left column spreads
    // over the right one, whose two views vanish.
    ClickBar(InView, {302, 100}, SDL_BUTTON_MIDDLE);
    ASSERT_EQ(Panes(PaneModelView).size(), 2u);
    EXPECT_EQ(Pane(PaneModelView).Bounds(), (Rect{0, 254, 720, 124}));
    ClickBar(InMainPanel, {100, LowerBar}, SDL_BUTTON_MIDDLE);
    EXPECT_EQ(Pane(PaneMainPanel).Bounds(), (Rect{0, 254, 720, 286}));

    Key(SDLK_SPACE, KMOD_LCTRL);
    EXPECT_EQ(Pane(PaneModelView).Bounds(), (Rect{0, 29, 720, 349}));
}

TEST_F(Layout, AnyChainOfSplitsJoinsAndDragsTiles) {
    std::mt19937 random(3);
    const auto anywhereIn = [&](Rect box) {
        // The floor of 1 avoids a remainder by zero for a box without width or height.
        return Spot{box.X + int(random() % std::max(box.W, 1)), box.Y + int(random() % std::max(box.H, 1))};
    };
    std::size_t mostBars = 0;
    for (int step = 0; step < 100; ++step) {
        if (Panes(PaneBar).empty()) Key(SDLK_SPACE, KMOD_LCTRL);
        const Spot onBar = anywhereIn(Pane(PaneBar, random() % Panes(PaneBar).size()).Bounds());
        const Spot elsewhere = anywhereIn({0, 0, 720, 540});
        // 0 and 1 drag, 2 joins and 3 to 5 split, so splits outnumber joins and the layout tends
        // to grow.
        const int choice = random() % 6;
        if (choice < 2)
            Drag(onBar, elsewhere);
        else
            ClickBar(elsewhere, onBar, choice == 2 ? SDL_BUTTON_MIDDLE : SDL_BUTTON_RIGHT);
        mostBars = std::max(mostBars, Panes(PaneBar).size());

        // Counted pixel by pixel, apart from the window manager's own check.
        std::vector<int> tiles(720 * 540), bars(tiles);
        for (const auto& pane : Wm.List)
            for (int y = pane->Y; y < pane->Y + pane->H; ++y)
                for (int x = pane->X; x < pane->X + pane->W; ++x)
                    ++(pane->IsTile() ? tiles : bars).at(y * 720 + x);
        // A pixel without a bar must belong to exactly one tile, and a pixel under a bar to none.
        // Bars may overlap each other.
        ASSERT_TRUE(std::ranges::equal(tiles, bars, [](int t, int b) { return t == (b == 0); })) << step;
    }
    EXPECT_GT(mostBars, 5u);
}

TEST_F(Layout, SubstitutesGiveBackWhatTheyReplaced) {
    KeyAt(InView, SDLK_F1);
    Key(SDLK_F2);
    Key(SDLK_F3);
    const int notes = Pane(PaneSceneNotes).ID;
    Key(SDLK_F3);
    EXPECT_EQ(Pane(PaneSceneNotes).ID, notes);
    KeyAt(InControlPanel, SDLK_F1);
    EXPECT_TRUE(Panes(PaneModelView).empty() && Panes(PaneControlPanel).empty());

    // One Escape gives back both panes, and the view returns directly although several substitutes
    // had followed one another in its place.
    Key(SDLK_ESCAPE);
    EXPECT_EQ(Pane(PaneControlPanel).Bounds(), (Rect{0, 0, 720, 25}));
    EXPECT_EQ(Pane(PaneModelView).Bounds(), (Rect{0, 29, 720, 349}));
    EXPECT_TRUE(Panes(PaneFileManager).empty() && Panes(PaneSceneNotes).empty());
}

TEST_F(Layout, BarsPopupsAndStandInsAreNotSubstitutedOrSplit) {
    KeyAt({100, LowerBar}, SDLK_F1);
    KeyAt(InView, SDLK_q);
    Key(SDLK_F2);
    EXPECT_TRUE(Panes(PaneFileManager).empty());

    ClickBar(InControlPanel, {300, UpperBar}, SDL_BUTTON_RIGHT);
    KeyAt(InView, SDLK_F3);
    ClickBar(InView, {300, LowerBar}, SDL_BUTTON_RIGHT);
    EXPECT_EQ(Panes(PaneBar).size(), 2u);

    ClickBar(InMainPanel, {300, LowerBar}, SDL_BUTTON_MIDDLE);
    EXPECT_TRUE(Panes(PaneSceneNotes).empty() && Panes(PaneModelView).empty());
}

// In a window too low for a view, a join of the lower bar that the control panel would survive leaves no room
// for the main panel, and is taken back. The panes laid out for the try and back again show their pictures.
TEST_F(Layout, AJoinTakenBackLeavesNoPaneBlank) {
    Resize(614, 34);
    ASSERT_EQ(Pane(PaneMainPanel).Bounds(), (Rect{0, 33, 614, 1}));
    Move({300, 10});
    // At a height of 34 the bars cover rows 25 to 28 and 29 to 32, which leaves the view no rows.
    // Row 30 is thus on the lower bar, reached from the control panel.
    Move({300, 30});
    Down(SDL_BUTTON_MIDDLE);
    ASSERT_EQ(Panes(PaneBar).size(), 2u);
    const Picture shown = Screenshot();
    Wm.RefreshAll();
    Wm.Update();
    EXPECT_TRUE(Screenshot() == shown) << "a pane was left without its picture";
    Up(SDL_BUTTON_MIDDLE);
    Resize(720, 540);
}
