/*
 * Sends mouse, key and window events to the whole application and checks which view, popup, slider
 * or bar they reach, and what is redrawn afterwards. Input supplies the newest view, its status
 * text and a check that a full redraw changes nothing; Transforming adds a loop over the ways to
 * start a transform and yardsticks for what has to stay put. A typical test builds a scene, sends
 * events at fixed window positions, and reads the result from the scene, the panes or a
 * screenshot. Positions and scene units are tied by the starting camera: 20 units away with a half
 * angle of 26 degrees, it shows 20 * tan(26°) = 9.755 units over the 162 pixels of half its
 * height, about 0.0602 units a pixel.
 */
#include "core/math/plexara_math.h"
#include "files/file_io.h"
#include "platform/format.h"
#include "platform/retained_frame.h"
#include "shell/panes/model_view_pane.h"
#include "shell/popups/menu.h"
#include "tests/shell/shell_fixture.h"

using testing::ElementsAre;

// Its accessors look the pane up at each call instead of keeping a reference, because a resize or
// a reset of the layout makes the views anew. A test that holds a ModelView reference has to drop
// it before such an event.
class Input : public ShellTest {
protected:
    // The newest model view, since Panes lists the newest first. After a split that is not
    // necessarily the view a test began with.
    ModelView& View() { return Pane<PWM_ModelView>(PaneModelView).View; }
    // Empty when no transform is running, which is how the tests tell that one has ended.
    std::string Status() { return Pane<PWM_ModelView>(PaneModelView).Status->Text; }

    // In the toolbar row of the single view in a 720 by 540 window. Another window height or a
    // moved lower bar puts the buttons elsewhere.
    static constexpr Spot PanButton{347, 365}, ZoomButton{372, 365};

    /// Drawing every pane anew changes nothing on the screen.
    bool DrawnAsItIs() {
        // The picture is taken before the refresh, so that a pane which missed its redraw still
        // shows its old content here and differs from the second picture. Update runs twice
        // because a refreshed pane is drawn in two successive frames.
        const Picture shown = Screenshot();
        Wm.RefreshAll();
        Wm.Update();
        Wm.Update();
        return Screenshot() == shown;
    }
};

// Goes through the keys first with an empty scene and then with objects. In the empty scene just
// the quit popup may open, as the other entries are marked as needing an object.
TEST_F(Input, GlobalKeysOpenTheirPopupsIfThereIsSomethingToActOn) {
    const struct {
        SDLKey Key;
        int Modifiers;
        MenuType Opens;
        bool NeedsObject;
    } keys[] = {{SDLK_q, KMOD_NONE, MenuQuit, false},    {SDLK_x, KMOD_RCTRL, MenuClearScene, true},
                {SDLK_e, KMOD_NONE, MenuExtrude, true},  {SDLK_x, KMOD_NONE, MenuDelete, true},
                {SDLK_n, KMOD_NONE, MenuNumerics, true}, {SDLK_b, KMOD_LSHIFT, MenuBlend, true},
                {SDLK_r, KMOD_LSHIFT, MenuRebuild, true}};
    // The order matters: nothing removes the objects again, so the empty scene has to come first.
    for (bool hasObject : {false, true}) {
        if (hasObject) {
            // Add makes its object the current one, and a blend needs a flagged edge on each of
            // two surfaces. The second surface is added last and so is the one whose points are
            // selected for the extrusion.
            Scene.Edge(Add(PrimitiveSurface, {4, 0, 0}), EdgeFirstRow, true);  // two edges to blend
            const int surface = Add(PrimitiveSurface);
            Scene.Edge(surface, EdgeLastRow, true);
            for (int point = 1; point <= 4; ++point)
                Scene.UpdateACT(surface, point, true);  // a row to extrude
        }
        for (const auto& key : keys) {
            KeyAt(InView, key.Key, key.Modifiers);
            // The bool converts to 0 or 1, so this also checks that exactly one popup is open, not
            // merely some.
            ASSERT_EQ(PopupCount(), hasObject || !key.NeedsObject) << key.Key;
            if (PopupCount() == 0) continue;
            // While a popup is open these keys must neither replace it nor open another. Checking
            // the kind afterwards catches a popup that was swapped for a different one, which a
            // count would miss.
            Key(SDLK_q);
            Key(SDLK_SPACE);
            EXPECT_EQ(Pane<PWM_Menu>(PanePopup).Kind, key.Opens);
            // Leaving the popup with the pointer closes it. Without this the next key of the table
            // would go to the popup still open.
            Move(InMainPanel);
        }
        // Shift+R and Shift+B share their letters with the rotate and the band. Neither mode may
        // have been switched on by the way.
        EXPECT_FALSE(Scene.Mode(ModeRotate) || Scene.Mode(ModeBorder));
    }
}

// Has two halves: with another object still selected, the current object falls back to that one,
// and with none left there is no current object, so the editing keys have nothing to act on.
TEST_F(Input, WhatABandDeselectsIsNoLongerEdited) {
    // At about 0.06 units a pixel, x = 6 lies some 100 pixels right of the view's centre, at x =
    // 460 in the window, which is inside the band from 420 to 500. A band drawn with the middle
    // button deselects.
    const auto bandRight = [&] {  // about the sphere at x = 6
        KeyAt(InView, SDLK_b);
        Drag({420, 150}, {500, 232}, SDL_BUTTON_MIDDLE);
    };
    // The click keeps the result, and lands where the pointer already is so that it adds no
    // further motion. If g found nothing to grab, the whole sequence moves nothing.
    const auto grab = [&] {
        KeyAt(InView, SDLK_g);
        Move({250, 100});
        Click(Pointer);
    };
    const int kept = Add(PrimitiveSphere, {-6, 0, 0}), dimmed = Add(PrimitiveSphere, {6, 0, 0});
    // Adding the second sphere leaves it as the current one, so the first is selected by hand to
    // give the band something to fall back to.
    Scene.Active(kept, true);
    const auto before = Shape(dimmed);
    bandRight();
    ASSERT_FALSE(Scene.Active(dimmed));
    EXPECT_EQ(Scene.CurrentID, kept) << "the one selected last";
    grab();
    EXPECT_EQ(Shape(dimmed), before);
    // Shows that the grab did take place, and on the other sphere. Without it the check of the
    // deselected one would also pass if g had done nothing at all.
    EXPECT_NE(Scene.GetCOR(kept), (Point3d{-6, 0, 0}));

    Scene.Purge();
    const int alone = Add(PrimitiveSphere, {6, 0, 0});
    const auto shape = Shape(alone);
    // Deselects the only object, so there is no other selected one to become current, and the ID
    // falls to 0, which stands for none.
    bandRight();
    EXPECT_EQ(Scene.CurrentID, 0);
    for (SDLKey key : {SDLK_x, SDLK_n, SDLK_e}) {
        KeyAt(InView, key);
        EXPECT_EQ(PopupCount(), 0) << key;
    }
    grab();
    EXPECT_EQ(Shape(alone), shape);
}

// Counts buffer swaps by replacing the swap function with one that counts and then calls the real
// one. Of the six passes, one for the expose event and five for quit events, two may swap.
TEST_F(Input, APaneIsDrawnTwiceAndThenNothingIs) {
    // Both variables are static because the lambda below uses them without capturing anything.
    static int swaps = 0;
    static const auto realSwap = RetainedFrame::SwapBuffers;
    RetainedFrame::SwapBuffers = [] { ++swaps, realSwap(); };
    Send({.type = SDL_VIDEOEXPOSE});
    // These events change nothing on the screen, and here just make the loop go round. The quit
    // count at the end confirms that none of them was taken as a request to end the program.
    for (int pass = 0; pass < 5; ++pass) Send({.type = SDL_QUIT});
    EXPECT_EQ(swaps, 2);
    EXPECT_EQ(Wm.Quits, 0);
}

// Follows one grab with Ctrl held from its key to Escape: the status line, the hidden toolbar
// buttons, the keys held back and the way back to the start.
TEST_F(Input, AGrabShowsItsPlaceHoldsTheKeysAndCanBeCancelled) {
    const int id = Add(PrimitiveSphere);
    KeyDown(SDLK_LCTRL);
    KeyAt(ViewCenter, SDLK_g, KMOD_LCTRL);
    Move(ViewCenter);
    // Several passes over the toolbar let both frames of any pending redraw go by, so the status
    // checked below has to come from the move that follows.
    for (int pass = 0; pass < 4; ++pass) Move(PanButton);  // where the view has nothing to redraw
    Move({ViewCenter.X + 50, ViewCenter.Y});
    // 50 pixels are 50 * 0.0602 = 3.011 units, and Ctrl snaps them to 3.000.
    EXPECT_EQ(Status(), "Loc: X:3.000, Y:0.000, Z:0.000");
    // The primitives page has one button for each primitive. Any more would be toolbar buttons
    // still on show.
    EXPECT_EQ(Widgets(WidgetButton).size(), std::size_t(PrimitiveCount)) << "the toolbar's are hidden";

    Key(SDLK_q);
    EXPECT_EQ(PopupCount(), 0);
    Key(SDLK_ESCAPE);
    EXPECT_EQ(Scene.GetCOR(id), Point3d{});
    EXPECT_EQ(Status(), "");
    EXPECT_FALSE(Wm.Captured);
}

// Ends a selecting band and then an orbit, first over the toolbar and then over the main panel. In
// both cases the view has to see the release although it is outside the 3-D area.
TEST_F(Input, ADragInTheViewEndsWhereverItIsReleased) {
    const int id = Add(PrimitiveSphere);
    for (Spot end : {Spot{500, 365}, InMainPanel}) {
        // The sphere is selected after it is added and after each round, so it is cleared here for
        // the band to prove itself.
        Scene.DeactivateAllo();
        KeyAt(InView, SDLK_b);
        Drag(InView, end);
        EXPECT_TRUE(Scene.Active(id));
        EXPECT_FALSE(Wm.Captured || Wm.Overlay || View().Dragging());

        Drag(ViewCenter, end, SDL_BUTTON_MIDDLE);
        EXPECT_FALSE(View().Dragging());
        // While an orbit runs its turn is held in PendingAngles. Zero here means that the release
        // has folded it into the view matrix.
        EXPECT_EQ(View().PendingAngles, Point3d{});
        // Back to the top view, so that the second round starts with the sphere where the first
        // one had it.
        Key(SDLK_KP7);
    }
}

// The pan starts on the button and goes on up through the 3-D area. The second drag runs the other
// way, and must do nothing to the pan, as a release over the button is no press of it.
TEST_F(Input, ThePanButtonKeepsPanningAboveTheToolbar) {
    Drag(PanButton, {PanButton.X, PanButton.Y - 162});
    // 162 pixels are half the height of the view, so the pan is exactly the half height in scene
    // units: 20 * tan(26°) = 9.755.
    const Point3d halfTheView{0, 20 * std::tan(26 * M_PI / 180), 0};
    EXPECT_THAT(View().Pan, IsNear(halfTheView, 1e-3));
    Drag(InView, PanButton);
    EXPECT_THAT(View().Pan, IsNear(halfTheView, 1e-3));
}

// A held zoom advances in idle steps rather than with motion, so what Idle returns tells whether a
// zoom is still going on.
TEST_F(Input, ZoomingGoesOnWhileHeldAndEndsWithTheHoldOrThePane) {
    Move(ZoomButton);
    Down();
    Move({ZoomButton.X, ZoomButton.Y - 250});
    // Two steps, as the second runs if the first reports one. Each divides the distance by 1.1:
    // -20, -18.18, -16.53.
    EXPECT_TRUE(Idle() && Idle());
    EXPECT_NEAR(View().Distance, -20 / 1.1 / 1.1, 1e-4);
    Up();
    EXPECT_FALSE(Idle());

    // Three ways to end a zoom while button and key are still down: Escape, a resize that makes
    // the view anew, and the loss of the focus.
    const std::function<void()> endings[] = {[&] { Key(SDLK_ESCAPE); }, [&] { Resize(700, 540); },
                                             [&] { LoseFocus(); }};
    for (const auto& end : endings) {
        Move(InView);
        KeyDown(SDLK_LCTRL);
        Down(SDL_BUTTON_MIDDLE);
        EXPECT_TRUE(Idle());
        end();
        EXPECT_FALSE(Idle());
        // Let go of after the check, so that no button or modifier is left over for the next
        // round.
        Up(SDL_BUTTON_MIDDLE);
        KeyUp(SDLK_LCTRL);
    }
}

// The field keeps the keys through an expose event, and gives them up on Return. In the second
// half it is left by a click on another widget instead, which has to open its popup and end the
// editing in one go.
TEST_F(Input, EditingHoldsTheKeysUntilItEndsOrItsPaneIsHidden) {
    Wm.Materials.Current = Wm.Materials.Create("Brass");
    TurnTo(PageMaterials);
    Press("MA:");
    Move(InView);
    Send({.type = SDL_VIDEOEXPOSE});  // a refresh leaves what is being edited
    // The q has to end up in the name. Outside a field it would open the quit popup.
    Type(" q");
    EXPECT_EQ(Wm.Materials.Name(1), "Brass q");
    Key(SDLK_RETURN);
    EXPECT_FALSE(Wm.Captured);

    Press("MA:");
    Press("", 2);  // the material list's icon, after the toolbar's two
    ASSERT_EQ(PopupCount(), 1);
    EXPECT_FALSE(Wm.Captured);
    Choose(0);
    EXPECT_FALSE(Find("MA:").Widget->Active || Find("", 2).Widget->Active);
}

// Compares the quit popup opened on a bare view with the same popup opened on top of one that has
// just closed. Both times q is pressed with the pointer at the same spot, so the pictures can be
// compared pixel by pixel.
TEST_F(Input, APopupLeavesNothingBehindEvenUnderTheNextOne) {
    Add(PrimitiveTorus);
    KeyAt(InView, SDLK_q);
    const Picture alone = Screenshot();
    Move(InMainPanel);

    // The numerics popup closes and the quit popup opens with no redraw between.
    KeyAt(InView, SDLK_n);
    // Marks the popup for closing without sending an event, since an event would be followed by a
    // redraw that cleans the screen before the next popup opens.
    Pane(PanePopup).Destroy = true;
    Key(SDLK_q);
    EXPECT_TRUE(Screenshot().Crop(0, 30, 720, 320) == alone.Crop(0, 30, 720, 320));
}

// Opens a popup just above a slider, then clicks the slider. The press closes the popup, and the
// release that follows must not count for the slider now uncovered.
TEST_F(Input, TheClickThatClosesAPopupDoesNotEndOnTheWidgetBelow) {
    const int sphere = Add(PrimitiveSphere);
    TurnTo(PageObjectTools);
    const Spot degreeSlider = Widgets(WidgetSlider).at(2).Middle();
    KeyAt({degreeSlider.X, degreeSlider.Y - 15}, SDLK_q);
    Click(degreeSlider);
    // The sphere's own knots are not uniform, so the value 0.25 lasts just as long as the degree
    // is left alone.
    EXPECT_EQ(Scene.Knot(sphere, 3, DirU), 0.25) << "setting the degree would have made the knots uniform";

    // This slider acts on any release over it.
    Drag({600, UpperBar}, {600, 125});
    const Spot tessellation = Widgets(WidgetSlider).at(4).Middle();
    // A known count to check against afterwards: 10 by 10 gives 100 points, and a release taken by
    // the slider would set another count.
    Scene.ChangeTess(10);
    KeyAt({tessellation.X, tessellation.Y - 15}, SDLK_q);
    Click(tessellation);
    EXPECT_EQ(PopupCount(), 0);
    EXPECT_EQ(Shape(sphere).size(), 10u * 10);
}

// Three parts: a modifier whose release was never delivered must not count any more, each kind of
// drag ends, and a field being edited goes on.
TEST_F(Input, LosingTheFocusForgetsTheKeysAndEndsEveryDragButNoEditing) {
    KeyDown(SDLK_LALT);
    LoseFocus();
    // A left click with Alt still counted would not be a plain click, and the sphere would not be
    // added.
    Press("NURBS Sphere");
    EXPECT_EQ(Scene.ObjNum(), 1);

    // A bar drag, a band that waits for its first press, and an orbit. No button is let go between
    // the rounds, so the loss of focus alone has to end each of them.
    const std::function<void()> holds[] = {[&] {
                                               Move({100, LowerBar}), Down();
                                           },
                                           [&] { KeyAt(InView, SDLK_b); },
                                           [&] { Move(InView), Down(SDL_BUTTON_MIDDLE); }};
    for (const auto& hold : holds) {
        hold();
        LoseFocus();
        EXPECT_FALSE(Wm.Captured || Wm.Overlay || View().Dragging());
    }

    KeyAt(InView, SDLK_F3);
    Click(InView);
    LoseFocus();
    // Goes to what the click began to edit. If the loss of the focus had ended that, q would open
    // the quit popup.
    Type("q");
    EXPECT_EQ(PopupCount(), 0);
}

// The application prints a line when it changes the video mode, so the captured output counts the
// changes. Three sizes in one pass give one line, for 800, and asking for the same size again
// gives none.
TEST_F(Input, OnlyTheLastResizeOfAPassCountsAndOnlyIfItIsNews) {
    testing::internal::CaptureStdout();
    Burst([&] {
        for (int width : {730, 760, 800}) Resize(width, 620);
    });
    Resize(800, 620);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "res: 800x620\n");
}

// A window one pixel high keeps its layout, but the new video mode has lost the picture all the same.
TEST_F(Input, AWindowTooLowToLayOutIsDrawnAnew) {
    for (int width : {538, 720}) {
        Resize(width, 1);
        EXPECT_TRUE(DrawnAsItIs()) << width;
    }
    // Back to a size in which the panes can be laid out.
    Resize(720, 540);
}

// Raises the upper bar first to make room, then drags the bar now at y = 127 past the window's top
// edge.
TEST_F(Input, AReleaseAboveTheWindowIsAtItsTop) {
    Drag({600, UpperBar}, {600, 125});
    Move({600, 127});
    Down();
    Move({600, 0});
    // Set directly, so that the release comes from above the window with no motion event before
    // it. SDL's button events hold unsigned 16-bit coordinates, in which -30 would read as 65506,
    // far below the window.
    Pointer.Y = -30;
    Up();
    EXPECT_EQ(Pane(PaneControlPanel).H, 25);
}

// The same release above the window, but for a slider: its widget must not stay active as if the
// button were still down.
TEST_F(Input, ASliderReleasedAboveTheWindowIsLetGo) {
    Drag({600, UpperBar}, {600, 125});
    const ShownWidget slider = Widgets(WidgetSlider).at(0);
    Move(slider.Knob());
    Down();
    ASSERT_TRUE(slider.Widget->Active);
    Move({Pointer.X, 0});
    Pointer.Y = -30;
    Up();
    EXPECT_FALSE(slider.Widget->Active);
}

// Clicks another button in the middle of each kind of drag: band, orbit, slider, bar and pan. The
// drag must neither end nor change its meaning, and must still end with the button that began it.
TEST_F(Input, ADragEndsOnlyWithItsOwnButton) {
    Add(PrimitiveSurface);
    TurnTo(PageObjectTools);
    // Looks the slider up at each call, so that the value read belongs to the widget now on show.
    const auto weight = [&] {
        return dynamic_cast<PTK_Valuator&>(*Widgets(WidgetSlider).at(0).Widget).Value();
    };
    const auto clickWith = [&](int button) { Down(button), Up(button); };
    // In the 3-D area: a band, and an orbit.
    const int current = Scene.CurrentID;
    Scene.DeactivateAllo();
    KeyAt(InView, SDLK_b);
    Move({ViewCenter.X - 100, ViewCenter.Y - 80});
    Down();
    Move({ViewCenter.X - 90, ViewCenter.Y - 70});
    clickWith(SDL_BUTTON_MIDDLE);
    EXPECT_TRUE(Scene.Mode(ModeBorder)) << "the band is still drawn";
    Move({ViewCenter.X + 100, ViewCenter.Y + 80});
    Up();
    // A middle band would deselect, so this also shows that the middle click did not turn the band
    // into one of its own kind.
    EXPECT_TRUE(Scene.Active(current)) << "a left band selects";
    EXPECT_FALSE(Scene.Mode(ModeBorder) || Wm.Captured);

    for (int other : {SDL_BUTTON_LEFT, SDL_BUTTON_RIGHT}) {
        SCOPED_TRACE(other);
        Move(ViewCenter);
        Down(SDL_BUTTON_MIDDLE);
        Move({ViewCenter.X + 20, ViewCenter.Y});
        Move({ViewCenter.X + 150, ViewCenter.Y + 100});  // away from the surface, which a right click picks
        clickWith(other);
        EXPECT_TRUE(Scene.Mode(ModeOrbit)) << "the view turns on";
        EXPECT_TRUE(Scene.Active(current));
        Up(SDL_BUTTON_MIDDLE);
        EXPECT_FALSE(Scene.Mode(ModeOrbit) || Wm.Captured);
    }

    for (int other : {SDL_BUTTON_RIGHT, SDL_BUTTON_MIDDLE}) {
        SCOPED_TRACE(other);
        HoldSlider(0, 2);
        clickWith(other);
        // Bounds the loop below: if the knob no longer followed, the weight would never reach 4
        // and the loop would not end by itself.
        const int end = Widgets(WidgetSlider).at(0).Box.Right();
        while (weight() < 4 && Pointer.X < end) Move({Pointer.X + 1, Pointer.Y});
        EXPECT_EQ(weight(), 4) << "the knob follows on";
        Up();
        EXPECT_FALSE(Wm.Captured || Widgets(WidgetSlider).at(0).Widget->Active);

        // Takes hold of the bar at the middle of its thickness, goes half of the way, lets
        // `meanwhile` interrupt, and goes the rest. The start is worked out from the panel's
        // present position, so it holds for the second call too.
        const auto dragBar = [&](int by, const std::function<void()>& meanwhile) {
            const int from = Pane(PaneMainPanel).Y - PWM_Base::BarThickness / 2;
            Move({100, from});
            Down();
            Move({100, from + by / 2});
            meanwhile();
            Move({100, from + by});
            Up();
        };
        dragBar(-40, [&] { clickWith(other); });
        EXPECT_EQ(Pane(PaneMainPanel).Y, Pointer.Y + PWM_Base::BarThickness)
            << "the bar is dropped at the pointer";
        // Brings the bar back near its old place, as the pan button is next pressed at its fixed
        // position.
        dragBar(40, [] {});

        Move(PanButton);
        Down();
        clickWith(other);
        // Read after the other button's click, so that the comparison below sees just the motion
        // that follows it.
        const Point3d pan = View().Pan;
        Move({PanButton.X, PanButton.Y - 100});
        EXPECT_NE(View().Pan, pan) << "the view pans on";
        Up();
        EXPECT_FALSE(Wm.Captured);
    }
}

// Loaded objects have to take part in picking like those made by hand. Three curves are saved
// unselected and one selected, and the band has to end with all four selected, whatever state they
// were loaded in.
TEST_F(Input, ABandPicksLoadedObjectsAndEveryViewShowsIt) {
    for (double y : {-2, 0, 2}) Add(PrimitiveCurve, {0, y, 0});
    Scene.DeactivateAllo();
    Add(PrimitiveCurve, {0, 4, 0});
    ASSERT_TRUE(FileIO::SaveFile(Folder / "scene", &Scene, &Wm.Materials, FileNative));
    Scene.Purge();
    ASSERT_TRUE(FileIO::OpenFile(Folder / "scene", &Scene, &Wm.Materials, FileNative));
    ClickBar(InView, {360, LowerBar}, SDL_BUTTON_RIGHT);
    // A crop well inside the right half, away from the bar at x = 360. The band and the click
    // happen in the left view, so a difference here means that the right view was redrawn for
    // them.
    const auto otherView = [] { return Screenshot().Crop(370, 40, 340, 300); };
    const Picture before = otherView();

    KeyAt(InView, SDLK_b);
    Drag({10, 40}, {350, 340});
    EXPECT_EQ(Scene.SelectionTotal(), 4);
    EXPECT_TRUE(otherView() != before);

    const Picture picked = otherView();
    // The middle of the left view, where the curve at y = 0 runs. Picking one curve out of four
    // changes the selection, which the other view has to show.
    Click({180, 191}, SDL_BUTTON_RIGHT);
    EXPECT_TRUE(otherView() != picked) << "after a click";
}

// A band may be let go of over another pane, but picks nothing beyond the edge of its own view.
// The first part checks whole objects, the second the points of one object.
TEST_F(Input, ABandPicksOnlyWhatItsViewShowsWhereverItIsReleased) {
    // Split at x = 150, the left view shows the plate at the origin, and not those past its right side, its
    // top and its bottom, which the bands below reach.
    ClickBar(InView, {150, LowerBar}, SDL_BUTTON_RIGHT);
    const int shown = Add(PrimitiveSurface);
    // The left view is 150 pixels wide, so it shows about 4.5 units to either side of its centre.
    // The plate at x = 9 would be at 75 + 149 = 224 pixels, within the first band, which goes to
    // 260, but outside the view.
    for (Point3d at : {Point3d{9, 0, 0}, {0, 12, 0}, {0, -12, 0}}) Add(PrimitiveSurface, at);
    const struct {
        const char* Over;
        Spot From, To;
        std::vector<int> Selected;
    } cases[] = {
        {"the other view", {10, 150}, {260, 230}, {shown}},
        {"the control panel", {10, 100}, {140, 5}, {}},
        {"the main panel", {10, 300}, {140, 450}, {}},
    };
    for (const auto& [over, from, to, selected] : cases) {
        Scene.DeactivateAllo();
        // Pressed at the start of the band, since the key decides in which view the band is drawn.
        KeyAt(from, SDLK_b);
        Drag(from, to);
        EXPECT_EQ(Scene.Selection(), selected) << over;
        // A band that selects nothing leaves no current object, hence the 0.
        EXPECT_EQ(Scene.CurrentID, selected.empty() ? 0 : shown) << over;
    }

    // Of a plate 12 units wide, the view shows the points at x = -2 and 2, and not those at -6 and 6.
    Scene.Purge();
    const int wide = Add(PrimitiveSurface);
    // The factors put the points at x = -6, -2, 2 and 6 and at y = -4.5, -1.5, 1.5 and 4.5. The
    // points at x = 6 would be at 75 + 100 = 175 pixels: inside the band, which goes to 260, but
    // past the view's edge at 150.
    Scene.UpdateSIZ(wide, 4, 3, 0.01f);
    KeyAt({75, 191}, SDLK_TAB);
    KeyAt({10, 150}, SDLK_b);
    Drag({10, 150}, {260, 230});
    std::vector<int> inBand;
    // Finds the expected points by their positions instead of by index, so the test does not
    // depend on how the 16 points are ordered. Four are left: x = -2 or 2 with y = -1.5 or 1.5.
    for (int i = 0; i < 16; ++i)
        if (std::abs(Scene.CP(wide, i, AxisX)) < 4 && std::abs(Scene.CP(wide, i, AxisY)) < 2)
            inBand.push_back(i);
    ASSERT_EQ(inBand.size(), 4u);
    EXPECT_EQ(Scene.CPSel(wide), 4);
    for (int i : inBand) EXPECT_TRUE(Scene.CheckACTv(wide, i)) << i;
}

TEST_F(Input, AModifierCountsFromItsOwnPressToItsRelease) {
    // The one library leaves it out of the mask of its own press, and the other doesn't.
    for (bool inOwnMask : {false, true}) {
        View().Pan = {};
        KeyDown(SDLK_LALT, inOwnMask ? KMOD_LALT : KMOD_NONE);
        KeyDown(SDLK_LSHIFT, KMOD_LALT | (inOwnMask ? KMOD_LSHIFT : KMOD_NONE));
        Drag(InView, {InView.X + 5, InView.Y});
        EXPECT_NEAR(View().Pan.x, 0.3, 0.01);
        for (SDLKey key : {SDLK_LALT, SDLK_LSHIFT}) KeyUp(key);

        Key(SDLK_RCTRL, inOwnMask ? KMOD_RCTRL : KMOD_NONE);
        Drag(PanButton, {PanButton.X + 5, PanButton.Y});
        // Another 5 pixels bring the pan to 0.602. Had Ctrl still counted, the pan would have
        // snapped to a round value.
        EXPECT_NEAR(View().Pan.x, 0.6, 0.01) << "it has snapped";
    }
}

// Shift adds to the selection and Ctrl flags an edge, both by a right click. Each has to hold
// through whatever is tapped between its press and the click.
TEST_F(Input, AModifierCountsForAClickWhileItIsHeldWhateverIsTappedMeanwhile) {
    // The top of the rims of three circles in a row, and the right edge of a surface below them.
    const int circles[] = {Add(PrimitiveCircle, {-4, 0, 0}), Add(PrimitiveCircle),
                           Add(PrimitiveCircle, {4, 0, 0})};
    // The circles are 4 units apart, which is 4 / 0.0602 = 66 pixels, near enough to 67 for a
    // click to meet the rim. The middle one is at 293 + 67 = 360.
    const auto rim = [](int i) { return Spot{293 + 67 * i, 174}; };
    const int surface = Add(PrimitiveSurface, {0, -6, 0});
    // The surface's centre is 6 units, or 100 pixels, below the view's centre, and its right edge
    // 1.5 units, or 25 pixels, to the right.
    constexpr Spot Edge{385, 291};
    const auto flagged = [&] {
        return std::ranges::count_if(BoundaryEdges,
                                     [&](BoundaryEdge edge) { return Scene.Edge(surface, edge); });
    };

    // Each tap gets the mask of the held modifier and passes it on with its own events, as the
    // keyboard would report it. Key lets go just of those modifiers that were not held before, so
    // the held one stays down.
    const struct {
        const char* Name;
        std::function<void(int held)> Tap;
    } taps[] = {
        {"a key twice", [&](int held) { Key(SDLK_z, held), Key(SDLK_z, held); }},
        {"another modifier", [&](int held) { Key(held & KMOD_CTRL ? SDLK_LSHIFT : SDLK_LCTRL, held); }},
        {"the same modifier on the other side",
         [&](int held) { Key(held & KMOD_CTRL ? SDLK_RCTRL : SDLK_RSHIFT, held); }},
    };
    for (const auto& [name, tap] : taps) {
        SCOPED_TRACE(name);
        // Without a modifier the click replaces the selection, which clears what the previous
        // round has left.
        Click(rim(0), SDL_BUTTON_RIGHT);
        KeyDown(SDLK_LSHIFT);
        Click(rim(1), SDL_BUTTON_RIGHT);
        tap(KMOD_LSHIFT);
        Click(rim(2), SDL_BUTTON_RIGHT);
        KeyUp(SDLK_LSHIFT);
        EXPECT_THAT(Scene.Selection(), ElementsAre(circles[2], circles[1], circles[0]))
            << "in the order picked";

        KeyDown(SDLK_LCTRL);
        tap(KMOD_LCTRL);
        Click(Edge, SDL_BUTTON_RIGHT);
        KeyUp(SDLK_LCTRL);
        EXPECT_EQ(flagged(), 1);
        // Ctrl has to keep the click from picking the surface, so the three circles are still the
        // whole selection.
        EXPECT_EQ(Scene.SelectionTotal(), 3) << "nothing picked";
        // Flags stay set until they are cleared, and the next round counts from none.
        for (BoundaryEdge edge : BoundaryEdges) Scene.Edge(surface, edge, false);
    }
}

// Measures one camera value for each drag that the two others leave alone. If the modifier were
// forgotten after the taps, a different drag would run and the value would stay as it was.
TEST_F(Input, ADragTakesTheModifierHeldWhateverIsTappedMeanwhile) {
    const struct {
        const char* Name;
        SDLKey Held;
        int Mask, Button;
        std::function<double()> Measure;  ///< Changes with that drag alone.
    } drags[] = {
        {"a pan", SDLK_LSHIFT, KMOD_LSHIFT, SDL_BUTTON_MIDDLE, [&] { return View().Pan.x; }},
        {"a zoom", SDLK_RCTRL, KMOD_RCTRL, SDL_BUTTON_MIDDLE, [&] { return View().Distance; }},
        {"an orbit", SDLK_LALT, KMOD_LALT, SDL_BUTTON_LEFT,
         [&] {
             // The depth part of the turned z axis. It is altered by tilting the view, and neither
             // a pan nor a zoom touches the matrix.
             return (View().ViewMatrix * Point3d{0, 0, 1}).z;
         }},
    };
    for (const auto& [name, held, mask, button, measure] : drags) {
        const double before = measure();
        KeyDown(held, mask);
        // Twice, so that the second press undoes what the first switched.
        Key(SDLK_z, mask), Key(SDLK_z, mask);
        Drag(InView, {InView.X + 30, InView.Y + 20}, button);
        KeyUp(held);
        EXPECT_NE(measure(), before) << name;
    }
}

// The events of one pass split the view, and turn the new one before it has ever been drawn.
TEST_F(Input, AViewTurnedBeforeItsFirstFrameShowsTheTurnAndKeepsIt) {
    constexpr Spot InNewView{450, ViewCenter.Y};
    const struct {
        const char* Name;
        std::function<void()> Turn;
    } turns[] = {
        {"a middle drag",
         [&] {
             Drag(InNewView, {400, 100}, SDL_BUTTON_MIDDLE);
         }},
        {"a turntable drag",
         [&] {
             Scene.TrackballToggle = false;
             Drag(InNewView, {400, 100}, SDL_BUTTON_MIDDLE);
             Scene.TrackballToggle = true;
         }},
        {"keypad 1", [&] { KeyAt(InNewView, SDLK_KP1); }},
        {"keypad 8", [&] { KeyAt(InNewView, SDLK_KP8); }},
    };
    // Ctrl+Space goes back to one view. The split and the turn then come in one burst, so the new
    // view gets its turn before any frame could have set it up.
    for (const auto& [name, turn] : turns) {
        SCOPED_TRACE(name);
        Key(SDLK_SPACE, KMOD_LCTRL);
        Burst([&] {
            ClickBar(InView, {300, LowerBar}, SDL_BUTTON_RIGHT);
            turn();
        });
        const ModelView& view = Pane<PWM_ModelView>(PaneModelView).View;
        // Panes lists the newest first, so `view` should be the one just split off. This confirms
        // that the turn was aimed at that view.
        ASSERT_TRUE(PGUtils::Inside(InNewView.X, InNewView.Y, Pane(PaneModelView).Bounds()));
        // A turn may still be pending or already be in the matrix, so the product of the two is
        // compared. Identity would mean the untouched top view.
        EXPECT_NE(VertexOps::Euler2Matrix(view.PendingAngles) * view.ViewMatrix, VertexOps::IdentMatrix())
            << "the turn is lost";
        EXPECT_TRUE(DrawnAsItIs());
    }
}

// The clicks land on the item of an open delete popup. The left click at the same spot then
// deletes the sphere, which proves that the earlier ones were aimed at something.
TEST_F(Input, TheWheelAndTheButtonsBesideItPressNothing) {
    Add(PrimitiveSphere);
    KeyAt(InView, SDLK_x);
    for (int button = SDL_BUTTON_WHEELUP; button < 10; ++button)
        Click({InView.X + 20, InView.Y + 15}, button);
    EXPECT_EQ(Scene.ObjNum(), 1);
    Click(Pointer);
    EXPECT_EQ(Scene.ObjNum(), 0);
}

// Both buttons go down over the main panel and one comes up, with either order of release. The
// move into the view is then still a drag, so F3 has to go to the panel, which it replaces, and
// not to the view.
TEST_F(Input, AMotionIsADragWhileAnyButtonIsDown) {
    for (auto [first, second] :
         {std::pair{SDL_BUTTON_LEFT, SDL_BUTTON_MIDDLE}, {SDL_BUTTON_MIDDLE, SDL_BUTTON_LEFT}}) {
        SCOPED_TRACE(first);
        Move(InMainPanel);
        Down(SDL_BUTTON_LEFT);
        Down(SDL_BUTTON_MIDDLE);
        Up(first);
        // Keys are pressed where the pointer last moved with no button down.
        Move(InView);
        Key(SDLK_F3);
        EXPECT_TRUE(Panes(PaneMainPanel).empty());
        EXPECT_EQ(Panes(PaneModelView).size(), 1u);
        Up(second);
        Key(SDLK_ESCAPE);
    }
}

// A held key arrives as repeated presses with a single release. Copies and switches must obey the
// first press alone, while zoom, turning steps and typing follow each press.
TEST_F(Input, AHeldKeyMakesNothingTwiceButGoesOnZoomingTurningAndTyping) {
    const auto hold = [&](SDLKey key, int modifiers = KMOD_NONE, int presses = 3) {
        // Keys below SDLK_DELETE are ASCII, so their code doubles as the character they type. The
        // others type nothing.
        for (int press = 0; press < presses; ++press) KeyDown(key, modifiers, key < SDLK_DELETE ? key : 0);
        KeyUp(key);
    };
    Add(PrimitiveCurve);
    hold(SDLK_d, KMOD_LSHIFT);
    EXPECT_EQ(Scene.ObjNum(), 2);
    Click(Pointer);  // keeps the copy, whose grab would hold the keys
    hold(SDLK_KP_MINUS);
    // Three steps out multiply by 1.025 each: -20 becomes -21.54. Six steps in then undo these and
    // go three further, to -18.57.
    EXPECT_NEAR(View().Distance, -20 * std::pow(1.025, 3), 1e-4);
    hold(SDLK_KP_PLUS, KMOD_NONE, 6);
    EXPECT_NEAR(View().Distance, -20 / std::pow(1.025, 3), 1e-4);

    // An even number of presses, so that a switch that flips at each of them ends where it began.
    const struct {
        const char* Name;
        std::function<bool()> State;
        std::function<void()> Hold;
    } switches[] = {
        {"z", [&] { return View().Shaded; }, [&] { hold(SDLK_z, KMOD_NONE, 4); }},
        {"Shift+Tab, Shift let go first", [&] { return Scene.Mode(ModeEdit); },
         [&] {
             KeyDown(SDLK_LSHIFT, KMOD_LSHIFT);
             KeyDown(SDLK_TAB, KMOD_LSHIFT);
             KeyUp(SDLK_LSHIFT);
             // With the press made under Shift these are four presses of Tab. Once Shift is up the
             // repeats look like plain Tab, but still belong to the same hold.
             hold(SDLK_TAB, KMOD_NONE, 3);
         }},
        {"Tab", [&] { return Scene.Mode(ModeEdit); }, [&] { hold(SDLK_TAB, KMOD_NONE, 4); }},
        {"a", [&] { return Scene.ActiveVertices(Scene.CurrentID); }, [&] { hold(SDLK_a, KMOD_NONE, 4); }},
        {"keypad 5", [&] { return View().Orthographic; }, [&] { hold(SDLK_KP5, KMOD_NONE, 4); }},
        {"keypad *", [&] { return View().ShowAxes; }, [&] { hold(SDLK_KP_MULTIPLY, KMOD_NONE, 4); }},
    };
    for (const auto& [name, state, holdIt] : switches) {
        SCOPED_TRACE(name);
        const bool before = state();
        holdIt();
        EXPECT_NE(state(), before);
    }

    // From the top view, each step turns by 10 degrees about the world's z axis or the screen's x axis.
    for (auto [key, diagonal] : {std::pair{SDLK_KP4, 0}, {SDLK_KP6, 0}, {SDLK_KP2, 5}, {SDLK_KP8, 5}}) {
        SCOPED_TRACE(key);
        Key(SDLK_KP7);
        hold(key);
        // Three steps of 10 degrees make 30, and the diagonal element for the turned plane is cos
        // 30° = 0.866. The cosine is the same for both directions, so the opposite keys share one
        // expectation.
        EXPECT_NEAR(View().ViewMatrix[diagonal], std::cos(PlexaraMath::DtoR(30)), 1e-6);
    }
    hold(SDLK_k);
    ASSERT_EQ(PopupCount(), 1);
    Press("1:");
    hold(SDLK_7);
    // Three presses, three digits: in a field the repeats are wanted.
    EXPECT_EQ(Text("1:"), "0.000000777");
}

// Adds what the transform tests share. ForEachStart gives each way of starting a fresh scene, and
// the other helpers move the pointer or tell whether something has changed that should not have.
class Transforming : public Input {
protected:
    /// Each way to set something following the pointer.
    void ForEachStart(
        const std::function<void(int id)>& test, const std::function<void()>& before = [] {}) {
        // The extrusion needs edit mode and selected points before its key, and then the popup's
        // first item. Like the copy, it makes a new object, which is the one that follows the
        // pointer.
        const std::pair<const char*, std::function<void()>> starts[] = {
            {"g", [&] { Key(SDLK_g); }},
            {"r", [&] { Key(SDLK_r); }},
            {"s", [&] { Key(SDLK_s); }},
            {"a copy", [&] { Key(SDLK_d, KMOD_LSHIFT); }},
            {"an extrusion", [&] { Key(SDLK_TAB), Key(SDLK_a), Key(SDLK_e), Choose(); }},
        };
        for (const auto& [name, start] : starts) {
            SCOPED_TRACE(name);
            // Undoes what the last round may have left: split views, edit mode from the extrusion,
            // and the objects.
            Key(SDLK_SPACE, KMOD_LCTRL);
            Scene.Mode(ModeEdit, false);
            Scene.Purge();
            Add(PrimitiveCurve, {3, 0, 0});
            // Runs before the pointer goes to the view, because a callback such as TurnTo moves
            // the pointer and clicks, and during a transform a click would end it.
            before();
            Move(InView);
            start();
            // The ID is read after the start, since a copy or an extrusion is a new object with
            // its own ID.
            test(Scene.CurrentID);
        }
    }

    /// Where every pane is, and what the presses that a transform holds back would have changed.
    auto Everything() {
        // First in the tuple, where one test picks it out with std::get<0>. A new element must go
        // after it.
        std::vector<Rect> panes;
        for (const auto& pane : Wm.List) panes.push_back(pane->Bounds());
        const int id = Scene.CurrentID;
        const ModelView& view = View();
        return std::tuple{panes,           Scene.ObjNum(),   id,
                          Counts(id),      Orders(id),       view.Pan,
                          view.ViewMatrix, Scene.Active(id), Pane(PaneMainPanel).Editing(),
                          PopupCount()};
    }

    void Wave() {
        // Ends at the same spot each time, so any motion that still reached a transform would show
        // as a changed shape.
        for (Spot spot : {InView, Spot{250, 100}}) Move(spot);
    }

    /// The keys that start a transform where the pointer is.
    static constexpr std::pair<SDLKey, int> TransformKeys[] = {
        {SDLK_g, KMOD_NONE}, {SDLK_r, KMOD_NONE}, {SDLK_s, KMOD_NONE}, {SDLK_d, KMOD_LSHIFT}};

    /// However the current object has moved since it had the shape `before`, no point of it has gone further
    /// than one pixel of the pointer's in the first view.
    void ExpectMovedAPixelAtMost(const std::vector<Point3d>& before) {
        const double areaHeight = Pane(PaneModelView).H - PWM_ModelView::ToolbarHeight;
        // The scene units that one pixel covers, from the present height of the 3-D area, so it
        // also holds after a resize: 9.755 / 162 = 0.0602 in the starting window.
        const double perPixel = 20 * std::tan(26 * M_PI / 180) / (areaHeight / 2);
        const auto after = Shape(Scene.CurrentID);
        // Guards the indexing below. A failed ASSERT leaves this helper, not the test that called
        // it.
        ASSERT_EQ(after.size(), before.size());
        double farthest = 0;
        for (std::size_t i = 0; i < after.size(); ++i)
            farthest = std::max(farthest, Norm(after[i] - before[i]));
        // Allows for rounding, but is below two pixels: 1.5 * 0.0602 = 0.09 units. A transform
        // measured from a stale position would be off by many pixels.
        EXPECT_LT(farthest, 1.5 * perPixel);
    }
};

// Moves, interrupts, moves again and cancels, for each start and interruption. The original shape
// has to come back even if the interruption made the transform take hold anew in between.
TEST_F(Transforming, EscapeTakesItBackWhateverCameBetween) {
    const std::pair<const char*, std::function<void()>> interruptions[] = {
        {"nothing", [] {}},
        {"c", [&] { Key(SDLK_c); }},
        {"a resize", [&] { Resize(Wm.ScreenW == 720 ? 700 : 720, 540); }},
        {"an orbit", [&] { Scene.Mode(ModeGrab) ? Drag(InView, ViewCenter, SDL_BUTTON_MIDDLE) : void(); }},
        {"an orbit with Alt and the left button",
         [&] {
             if (!Scene.Mode(ModeGrab)) return;
             KeyDown(SDLK_LALT);
             Drag(InView, ViewCenter);
             KeyUp(SDLK_LALT);
         }},
    };
    for (const auto& [name, interrupt] : interruptions) {
        SCOPED_TRACE(name);
        ForEachStart([&, &interrupt = interrupt](int id) {
            // Taken after the start, so for a copy or an extrusion it is the shape of the new
            // object. Escape undoes the motion, not the making of that object.
            const auto before = Shape(id);
            Wave();
            interrupt();
            Wave();
            // Without this a transform that had never moved anything would pass the test.
            ASSERT_NE(Shape(id), before);
            // Pressed over the main panel: the key has to reach the transform although the pointer
            // is outside the view.
            KeyAt(InMainPanel, SDLK_ESCAPE);
            Wave();
            EXPECT_EQ(Shape(id), before);
            EXPECT_FALSE(Wm.Captured);
            EXPECT_EQ(Status(), "");
        });
    }
}

TEST_F(Transforming, ALeftClickAnywhereEndsIt) {
    for (Spot elsewhere : {Spot{600, 365}, InMainPanel, ViewCenter}) {
        ForEachStart([&](int id) {
            Wave();
            Click(elsewhere);
            // Read after the click, because going to the spot is itself a step that the click
            // keeps.
            const auto kept = Shape(id);
            Wave();
            EXPECT_EQ(Shape(id), kept);
            EXPECT_EQ(Status(), "");
        });
    }
}

// Outside the 3-D areas a press during a transform reaches no button, toggle, slider, field or bar: a left
// one only keeps the result, and the others leave the transform running.
TEST_F(Transforming, APressOutsideTheViewsOnlyEndsIt) {
    // Static, so that the lambdas below can return them without a capture.
    static constexpr Spot OnLowerBar{300, LowerBar}, OnUpperBar{300, UpperBar};
    const struct {
        const char* Name;
        PanelPage Page;
        // Called late, when the page is open. Find throws for a widget that is not showing.
        std::function<Spot()> Where;
    } places[] = {
        {"the NURBS Surface button", PagePrimitives, [&] { return Find("NURBS Surface").Middle(); }},
        {"Subdivide", PageObjectTools, [&] { return Find("Subdivide").Middle(); }},
        {"the degree slider", PageObjectTools, [&] { return Widgets(WidgetSlider).at(2).Middle(); }},
        {"the material name field", PageMaterials, [&] { return Find("MA:").Middle(); }},
        {"the view's pan button", PagePrimitives, [] { return PanButton; }},
        {"the bar below the view", PagePrimitives, [] { return OnLowerBar; }},
        {"the bar above it", PagePrimitives, [] { return OnUpperBar; }},
    };
    for (const auto& [name, page, where] : places) {
        for (int button : {SDL_BUTTON_LEFT, SDL_BUTTON_MIDDLE, SDL_BUTTON_RIGHT}) {
            SCOPED_TRACE(testing::Message() << "button " << button << " on " << name);
            const auto test = [&, &where = where, button = button](int id) {
                const auto before = Shape(id);
                Wave();
                const ModeBit kind = *Scene.Transform.Kind();
                const Spot at = where();
                // Goes there before anything is recorded, as the way there moves the object. What
                // differs after the click is then the work of the press alone.
                Move(at);
                const auto moved = Shape(id);
                const auto unpressed = Everything();
                Click(at, button);
                EXPECT_EQ(Everything(), unpressed);
                EXPECT_EQ(Shape(id), moved);
                if (button == SDL_BUTTON_LEFT) {
                    EXPECT_FALSE(Scene.Transform.Kind());
                    Wave();
                    EXPECT_EQ(Shape(id), moved);
                } else {
                    EXPECT_EQ(Scene.Transform.Kind(), kind);
                    // The other buttons leave it running, so Escape must still find the original
                    // to go back to.
                    Key(SDLK_ESCAPE);
                    EXPECT_EQ(Shape(id), before);
                }
            };
            // The page is turned before the transform starts, since the clicks that turn it would
            // end one.
            ForEachStart(test, [&, page = page] { TurnTo(page); });
        }
    }
}

// Until a transform ends, the window manager's own keys do nothing, wherever the pointer is and whatever has
// been clicked meanwhile.
TEST_F(Transforming, ItHoldsTheKeysUntilItEnds) {
    static constexpr Spot OnEmptyGrid{650, 300}, OnLowerBar{300, LowerBar};
    const struct {
        const char* Name;
        std::function<void()> Click;
        bool EndsARotateOrASize;  ///< by its release in the view, which keeps the result
    } clicks[] = {
        {"nothing", [] {}, false},
        {"a right click on the main panel", [&] { Click(InMainPanel, SDL_BUTTON_RIGHT); }, false},
        {"a middle click on the bar below the view", [&] { Click(OnLowerBar, SDL_BUTTON_MIDDLE); }, false},
        {"a right click on the empty grid", [&] { Click(OnEmptyGrid, SDL_BUTTON_RIGHT); }, true},
        {"a middle drag in the view", [&] { Drag(InView, ViewCenter, SDL_BUTTON_MIDDLE); }, true},
    };
    const std::pair<SDLKey, int> keys[] = {
        {SDLK_q, KMOD_NONE},  {SDLK_SPACE, KMOD_NONE}, {SDLK_SPACE, KMOD_LCTRL}, {SDLK_n, KMOD_NONE},
        {SDLK_e, KMOD_NONE},  {SDLK_x, KMOD_NONE},     {SDLK_x, KMOD_LCTRL},     {SDLK_k, KMOD_NONE},
        {SDLK_F1, KMOD_NONE}, {SDLK_F2, KMOD_NONE},    {SDLK_F3, KMOD_NONE},     {SDLK_r, KMOD_LSHIFT},
        {SDLK_l, KMOD_LSHIFT}};
    for (const auto& [name, click, endsARotateOrASize] : clicks) {
        SCOPED_TRACE(name);
        ForEachStart([&, &click = click, endsARotateOrASize = endsARotateOrASize](int) {
            Wave();
            const ModeBit kind = *Scene.Transform.Kind();
            click();
            // The click has already kept the result here, so there is no hold left to test.
            if (endsARotateOrASize && kind != ModeGrab) {
                EXPECT_FALSE(Scene.Transform.Kind());
                return;
            }
            ASSERT_EQ(Scene.Transform.Kind(), kind);
            const auto panes = std::get<0>(Everything());
            for (Spot at : {InView, InMainPanel}) {
                for (const auto& [key, modifiers] : keys) {
                    // Over the view and over the main panel, because a key normally goes to the
                    // pane below the pointer.
                    KeyAt(at, key, modifiers);
                    ASSERT_EQ(PopupCount(), 0) << SDL_GetKeyName(key);
                }
            }
            // Catches keys that open no popup but change the layout, such as Ctrl+Space and the
            // function keys.
            EXPECT_EQ(std::get<0>(Everything()), panes);
            EXPECT_EQ(Scene.Transform.Kind(), kind);

            Click(InView);
            Key(SDLK_q);
            EXPECT_EQ(PopupCount(), 1);
        });
    }
}

// Runs each transform twice to the same end, with and without a motion event at the place of the
// key. Equal shapes mean that the start is taken from the key itself and not from the first motion
// after it.
TEST_F(Transforming, ItMeasuresFromWhereItsKeyWasPressedThoughNoMotionReachedTheViewThere) {
    for (const auto& [key, modifiers] : TransformKeys) {
        SCOPED_TRACE(char(key));
        std::vector<std::vector<Point3d>> shapes;
        for (bool stepsThere : {true, false}) {
            Scene.Purge();
            const int id = Add(PrimitiveCurve, {3, 0, 0});
            const auto before = Shape(id);
            KeyAt(InView, key, modifiers);
            if (stepsThere) Move(InView);
            Move({250, 100});
            shapes.push_back(Shape(Scene.CurrentID));
            ASSERT_NE(shapes.back(), before);
            Click(Pointer);
        }
        EXPECT_EQ(shapes[0], shapes[1]);
    }
}

// With no motion between the end of a drag and the key, the key is reported where the drag began.
TEST_F(Transforming, ItMeasuresFromWhereThePointerIsAtItsKeyAfterAnyDrag) {
    constexpr Spot End{420, 230};  // where a drag that starts in the view ends, across the origin from it
    const std::pair<const char*, std::function<void()>> drags[] = {
        {"an orbit", [&] { Drag(InView, End, SDL_BUTTON_MIDDLE); }},
        {"a pan",
         [&] {
             KeyDown(SDLK_LSHIFT);
             Drag(InView, End, SDL_BUTTON_MIDDLE);
             KeyUp(SDLK_LSHIFT);
         }},
        {"a band", [&] { KeyAt(InView, SDLK_b), Drag(InView, End); }},
        {"a bar drag",
         [&] {
             Drag({End.X, LowerBar}, {End.X, LowerBar + 40});
         }},
        {"a focus change", [&] { Move(InView), Down(SDL_BUTTON_MIDDLE), Move(End), LoseFocus(); }},
    };
    for (const auto& [name, drag] : drags) {
        for (const auto& [key, modifiers] : TransformKeys) {
            SCOPED_TRACE(testing::Message() << char(key) << " after " << name);
            // The drags change the camera or the bar, and the next round needs the first layout
            // again.
            Key(SDLK_SPACE, KMOD_LCTRL);
            Scene.Purge();
            const auto before = Shape(Add(PrimitiveCurve));
            drag();
            // Key and not KeyAt, which would bring the pointer's position up to date and hide the
            // case.
            Key(key, modifiers);
            // The curve stands at the origin, and a copy starts with the shape of its original, so
            // `before` serves for each of the four keys.
            Move({Pointer.X + 1, Pointer.Y});
            ExpectMovedAPixelAtMost(before);
            Key(SDLK_ESCAPE);
        }
    }
}

// A resize makes the views anew, and the window's pixels are counted from another lower edge.
TEST_F(Transforming, ItTakesHoldAnewInAViewMadeAnewBeforeItsFirstStep) {
    for (const auto& [key, modifiers] : TransformKeys) {
        SCOPED_TRACE(char(key));
        Resize(720, 540);
        Scene.Purge();
        const auto before = Shape(Add(PrimitiveCurve));
        KeyAt(InView, key, modifiers);
        // The window grows by 100 pixels between the key and the first motion. A start still
        // counted from the old lower edge would be wrong by that much.
        Resize(720, 640);
        Move({InView.X + 1, InView.Y});
        ExpectMovedAPixelAtMost(before);
        Key(SDLK_ESCAPE);
    }
    Resize(720, 540);
}

// Splits into a wide and a narrow view, and moves through both. Each has to show the coordinates,
// cut off where its bar ends.
TEST_F(Transforming, EveryViewShowsWhereItHasGotAsFarAsItsBarHasRoom) {
    ClickBar(InView, {466, LowerBar}, SDL_BUTTON_RIGHT);
    const std::pair<SDLKey, int> keys[] = {{SDLK_g, KMOD_NONE}, {SDLK_d, KMOD_LSHIFT}};
    for (const auto& [key, modifiers] : keys) {
        SCOPED_TRACE(char(key));
        Scene.Purge();
        Add(PrimitiveSphere);
        KeyAt({300, 200}, key, modifiers);
        for (int x = 300; x <= 600; x += 20) Move({x, 200});
        const int id = Scene.CurrentID;
        const std::string shown = Format("Loc: X:%.3f, Y:%.3f, Z:%.3f", Scene.GetCOR(id, AxisX),
                                         Scene.GetCOR(id, AxisY), Scene.GetCOR(id, AxisZ));
        for (int which : {0, 1}) {
            const std::string status = Pane<PWM_ModelView>(PaneModelView, which).Status->Text;
            // Longer than the label alone, so that at least a part of the number shows.
            EXPECT_GT(status.size(), std::string_view("Loc: X:").size()) << "in view " << which;
            // A text that was cut off is still a beginning of the full one, while a text left from
            // an earlier step would differ in its digits.
            EXPECT_TRUE(shown.starts_with(status)) << status << " in view " << which;
        }
        Click(Pointer);
    }
}

// Starts in the left view and goes on into the others. The result has to follow from the left
// view's centre and scale all the way, with two views as with three.
TEST_F(Transforming, ItMeasuresInTheViewWhereItBeganWhicheverViewsThePointerCrosses) {
    // The view split at x = 150: the left one shows the origin at its centre.
    constexpr Spot Center{75, ViewCenter.Y}, From{Center.X + 30, Center.Y};
    const double perPixel = 20 * std::tan(26 * M_PI / 180) / 162;
    // For 250 this gives (250 - 105) * 0.0602 = 8.73 units.
    const auto moved = [&](Spot to) { return (to.X - From.X) * perPixel; };
    const struct {
        const char* Name;
        std::function<void()> Start;
        std::function<double()> Reached;
        std::function<double(Spot)> Expected;
    } cases[] = {
        {"s", [&] { KeyAt(From, SDLK_s); }, [&] { return Scene.GetSIZ(Scene.CurrentID, AxisX); },
         [&](Spot to) { return std::hypot(to.X - Center.X, to.Y - Center.Y) / (From.X - Center.X); }},
        {"r", [&] { KeyAt(From, SDLK_r); }, [&] { return Scene.GetROT(Scene.CurrentID, AxisZ); },
         [&](Spot to) { return std::atan2(Center.Y - to.Y, to.X - Center.X) * 180 / M_PI; }},
        {"a copy", [&] { KeyAt(From, SDLK_d, KMOD_LSHIFT); },
         [&] { return Scene.GetCOR(Scene.CurrentID, AxisX); }, moved},
        {"g, whose capture a click has ended",
         [&] {
             KeyAt(From, SDLK_g);
             // In a grab the middle click ends the capture but not the transform, which has to go
             // on in the view where it began.
             Click(From, SDL_BUTTON_MIDDLE);
         },
         [&] { return Scene.GetCOR(Scene.CurrentID, AxisX); }, moved},
    };
    for (int views : {2, 3}) {
        for (const auto& [name, start, reached, expected] : cases) {
            SCOPED_TRACE(testing::Message() << name << " in " << views << " views");
            Key(SDLK_SPACE, KMOD_LCTRL);
            ClickBar(InView, {150, LowerBar}, SDL_BUTTON_RIGHT);
            if (views == 3) ClickBar({500, 100}, {400, LowerBar}, SDL_BUTTON_RIGHT);
            ASSERT_EQ(Panes(PaneModelView).size(), std::size_t(views));
            Scene.Purge();
            Add(PrimitiveTorus);
            start();
            for (Spot to : {Spot{250, 100}, Spot{600, 150}}) {
                Move(to);
                EXPECT_NEAR(reached(), expected(to), 1e-3) << "at " << to.X << ", " << to.Y;
            }
            Key(SDLK_ESCAPE);
        }
    }
}

// Eleven motions come in one pass. Without a click the object is still at its start afterwards and
// one more pass takes it to the end; with a click the release has to catch up at once, or the
// result kept would be an old one.
TEST_F(Transforming, TheObjectCatchesUpWithThePointerByOneStepAFrame) {
    const double perPixel = 20 * std::tan(26 * M_PI / 180) / 162;
    for (bool click : {false, true}) {
        const int id = Add(PrimitiveSphere);
        Burst([&] {
            KeyAt(InView, SDLK_g);
            for (int dx = 0; dx <= 100; dx += 10) Move({InView.X + dx, InView.Y});
            if (click) Down(), Up();
        });
        EXPECT_EQ(Wm.Lagging(), !click);
        EXPECT_EQ(Scene.GetCOR(id).x == 0, !click);
        Loop.EndPass();
        EXPECT_FALSE(Wm.Lagging());
        // 100 pixels make 6.02 units: the last motion counts in full, and those between are
        // skipped, not lost.
        EXPECT_NEAR(Scene.GetCOR(id).x, 100 * perPixel, 1e-4);
        Click(Pointer);
    }

    // The popups take no capture, so their drags wait for a frame too.
    KeyAt(InView, SDLK_r, KMOD_LSHIFT);
    const ShownWidget slider = Widgets(WidgetSlider).at(1);
    Move(slider.Knob());
    Down();
    Burst([&] {
        for (int x = Pointer.X; x < slider.Box.Right(); ++x) Move({x, Pointer.Y});
        Up();
    });
    // The right end of the slider. The release comes in the same pass as the motions and has to
    // take the last of them along.
    EXPECT_EQ(dynamic_cast<PTK_Slider_Horz&>(*slider.Widget).Value(), 18);
}

// During a transform the view where it began holds the keys and the pointer's motion, but not the buttons.
TEST_F(Transforming, APressDuringItActsInTheViewWhereItIs) {
    // The view split at x = 300: the right one shows the origin at x = 512.
    constexpr Spot InLeftView{230, ViewCenter.Y}, EmptyOnTheRight{306, ViewCenter.Y};
    const auto camera = [&](int x) -> const ModelView& {
        for (PWM_Base* pane : Panes(PaneModelView))
            if (PGUtils::Inside(x, ViewCenter.Y, pane->Bounds()))
                return dynamic_cast<PWM_ModelView&>(*pane).View;
        throw std::logic_error("no view there");
    };
    // The matrix and the pending angles together, so that a turn counts whether or not it has been
    // folded in yet.
    const auto cameraAt = [&](int x) { return std::pair{camera(x).ViewMatrix, camera(x).PendingAngles}; };
    const struct {
        const char* Name;
        std::function<void()> Press;
        bool Orbits;
    } presses[] = {
        {"a right click on the empty grid", [&] { Click(EmptyOnTheRight, SDL_BUTTON_RIGHT); }, false},
        {"a middle drag",
         [&] {
             Drag(EmptyOnTheRight, {400, 100}, SDL_BUTTON_MIDDLE);
         },
         true},
        {"a left drag with Alt",
         [&] {
             KeyDown(SDLK_LALT);
             Drag(EmptyOnTheRight, {400, 100});
             KeyUp(SDLK_LALT);
         },
         true},
    };
    ClickBar(InView, {300, LowerBar}, SDL_BUTTON_RIGHT);
    const int farther = Add(PrimitiveSphere, {7, 0, 0}), nearer = Add(PrimitiveSphere, {1.8, 0, 0});
    for (const auto& [key, modifiers] : TransformKeys) {
        for (const auto& [name, press, orbits] : presses) {
            SCOPED_TRACE(testing::Message() << char(key) << ", " << name);
            Scene.DeactivateAllo();
            // The object to transform is set by hand in each round, as the previous one may have
            // left a copy as the current object.
            Scene.CurrentID = nearer;
            Scene.Active(nearer, true);
            KeyAt(InLeftView, key, modifiers);
            // Read after the key, since Shift+D makes a copy and moves that.
            const int moving = Scene.CurrentID;
            const auto left = cameraAt(InLeftView.X), right = cameraAt(EmptyOnTheRight.X);
            Move(EmptyOnTheRight);
            press();
            EXPECT_EQ(Scene.CurrentID, moving);
            EXPECT_FALSE(Scene.Active(farther));
            EXPECT_EQ(cameraAt(InLeftView.X), left);
            EXPECT_EQ(cameraAt(EmptyOnTheRight.X) != right, orbits);
            Key(SDLK_ESCAPE);
            KeyAt(EmptyOnTheRight, SDLK_KP9);
        }
    }

    // A right click on the sphere that the right view shows at its centre picks it.
    KeyAt(InLeftView, SDLK_r);
    // The inverse of the units per pixel: 16.6 pixels a unit, so the sphere at x = 7 is at 512 +
    // 116 = 628.
    const double pixelsPerUnit = 162 / (20 * std::tan(26 * M_PI / 180));
    Click({512 + int(7 * pixelsPerUnit), ViewCenter.Y}, SDL_BUTTON_RIGHT);
    EXPECT_EQ(Scene.CurrentID, farther);
}

// The panes laid out anew are new views, wherever they lie, and the transform takes hold in the one that the
// pointer moves in. Until they are laid out, no motion is a step.
TEST_F(Transforming, ItTakesHoldAnewInTheViewsOfANewLayout) {
    constexpr Spot KeyThere{600, ViewCenter.Y};
    // Far enough from the origin that a pixel turns or sizes the curve by less than a pixel.
    constexpr Spot Then{395, 340};
    const std::pair<const char*, std::function<void()>> layouts[] = {
        {"a narrower window", [&] { Resize(400, 540); }},
        {"a narrower window, and motion before its layout",
         [&] {
             Burst([&] {
                 Resize(400, 540);
                 Move({200, 300});
             });
         }},
    };
    for (const auto& [name, layOut] : layouts) {
        for (const auto& [key, modifiers] : TransformKeys) {
            SCOPED_TRACE(testing::Message() << char(key) << " and " << name);
            // The last round left the narrow window, in which neither the split nor the key's
            // place would fit.
            Resize(720, 540);
            Key(SDLK_SPACE, KMOD_LCTRL);
            ClickBar(InView, {466, LowerBar}, SDL_BUTTON_RIGHT);
            Scene.Purge();
            Add(PrimitiveCurve);
            KeyAt(KeyThere, key, modifiers);
            Move({KeyThere.X + 20, KeyThere.Y + 20});
            const auto before = Shape(Scene.CurrentID);
            layOut();
            Move(Then);
            // The jump from the old place to the new one is no step, and neither is the motion
            // sent before the layout.
            EXPECT_EQ(Shape(Scene.CurrentID), before);
            Move({Then.X + 1, Then.Y});
            ExpectMovedAPixelAtMost(before);
            Key(SDLK_ESCAPE);
        }
    }
    Resize(720, 540);
}

// The pointer's way while it turns or pans a view, this one or another, is no step: the transform takes hold
// anew where it next moves.
TEST_F(Transforming, ItTakesHoldAnewAfterAViewIsTurnedOrPanned) {
    constexpr Spot KeyThere{150, ViewCenter.Y}, InTheOther{450, ViewCenter.Y}, Then{600, 300};
    const std::tuple<const char*, Spot, int> drags[] = {
        {"an orbit of the other view", InTheOther, KMOD_NONE},
        {"a pan of the other view", InTheOther, KMOD_LSHIFT},
        {"an orbit of its own view", {KeyThere.X + 40, KeyThere.Y}, KMOD_NONE},
    };
    // A middle click during r or s keeps the result.
    const std::pair<SDLKey, int> keys[] = {{SDLK_g, KMOD_NONE}, {SDLK_d, KMOD_LSHIFT}};
    for (const auto& [name, from, modifiers] : drags) {
        for (const auto& [key, keyModifiers] : keys) {
            SCOPED_TRACE(testing::Message() << char(key) << " and " << name);
            Key(SDLK_SPACE, KMOD_LCTRL);
            ClickBar(InView, {300, LowerBar}, SDL_BUTTON_RIGHT);
            Scene.Purge();
            Add(PrimitiveCurve);
            KeyAt(KeyThere, key, keyModifiers);
            Move(from);
            // Read after the way to the drag's start, which is still a step of the transform.
            const auto before = Shape(Scene.CurrentID);
            if (modifiers) KeyDown(SDLK_LSHIFT);
            Down(SDL_BUTTON_MIDDLE);
            Move(Then);
            Up(SDL_BUTTON_MIDDLE);
            if (modifiers) KeyUp(SDLK_LSHIFT);
            EXPECT_EQ(Shape(Scene.CurrentID), before);
            Move({Then.X + 1, Then.Y});
            ExpectMovedAPixelAtMost(before);
            Key(SDLK_ESCAPE);
        }
    }
}

// A key that changes how the scene is drawn redraws every view, and a step of a camera its own view.
TEST_F(Input, EveryViewShowsWhatAKeyDidWhereverThePointerIs) {
    const std::pair<SDLKey, int> keys[] = {
        {SDLK_TAB, KMOD_NONE}, {SDLK_a, KMOD_NONE},           {SDLK_a, KMOD_NONE},
        {SDLK_TAB, KMOD_NONE}, {SDLK_TAB, KMOD_LSHIFT},       {SDLK_TAB, KMOD_NONE},
        {SDLK_d, KMOD_LSHIFT}, {SDLK_g, KMOD_NONE},           {SDLK_r, KMOD_NONE},
        {SDLK_s, KMOD_NONE},   {SDLK_ESCAPE, KMOD_NONE},      {SDLK_z, KMOD_NONE},
        {SDLK_KP5, KMOD_NONE}, {SDLK_KP_MULTIPLY, KMOD_NONE}, {SDLK_c, KMOD_NONE},
        {SDLK_KP8, KMOD_NONE}, {SDLK_KP_PLUS, KMOD_NONE},
    };
    // Three widths for the left view, where the pointer is. The right one, which gets no keys, is
    // wide, middling and narrow in turn.
    for (int split : {150, 300, 466}) {
        Key(SDLK_SPACE, KMOD_LCTRL);
        Scene.Purge();
        Add(PrimitiveSurface, {1, 1, 0});
        ClickBar(InView, {split, LowerBar}, SDL_BUTTON_RIGHT);
        for (const auto& [key, modifiers] : keys) {
            KeyAt({split / 2, ViewCenter.Y}, key, modifiers);
            EXPECT_TRUE(DrawnAsItIs()) << "after " << SDL_GetKeyName(key) << (modifiers ? " with Shift" : "")
                                       << " in a view " << split << " pixels wide";
        }
    }
}
