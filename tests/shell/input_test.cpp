#include "platform/retained_frame.h"
#include "shell/panes/model_view_pane.h"
#include "shell/popups/menu.h"
#include "tests/shell/shell_fixture.h"

class Input : public ShellTest {
protected:
    ModelView& View() { return Pane<PWM_ModelView>(PaneModelView).View; }
    std::string Status() { return Pane<PWM_ModelView>(PaneModelView).Status->Text; }

    static constexpr Spot PanButton{347, 365}, ZoomButton{372, 365};
};

TEST_F(Input, GlobalKeysOpenTheirPopupsIfThereIsSomethingToActOn) {
    const struct {
        SDLKey Key;
        int Modifiers;
        MenuType Opens;
        bool NeedsObject;
    } keys[] = {{SDLK_q, KMOD_NONE, MenuQuit, false},    {SDLK_x, KMOD_RCTRL, MenuClearScene, false},
                {SDLK_e, KMOD_NONE, MenuExtrude, true},  {SDLK_x, KMOD_NONE, MenuDelete, true},
                {SDLK_n, KMOD_NONE, MenuNumerics, true}, {SDLK_b, KMOD_LSHIFT, MenuBlend, true},
                {SDLK_r, KMOD_LSHIFT, MenuRebuild, true}};
    for (bool hasObject : {false, true}) {
        if (hasObject) Add(PrimitiveSurface);
        for (const auto& key : keys) {
            KeyAt(InView, key.Key, key.Modifiers);
            ASSERT_EQ(PopupCount(), hasObject || !key.NeedsObject) << key.Key;
            if (PopupCount() == 0) continue;
            Key(SDLK_q);
            Key(SDLK_SPACE);
            EXPECT_EQ(Pane<PWM_Menu>(PanePopup).Kind, key.Opens);
            Move(InMainPanel);
        }
        EXPECT_FALSE(Scene.Mode(ModeRotate) || Scene.Mode(ModeBorder));
    }
}

TEST_F(Input, APaneIsDrawnTwiceAndThenNothingIs) {
    static int swaps = 0;
    static const auto realSwap = RetainedFrame::SwapBuffers;
    RetainedFrame::SwapBuffers = [] { ++swaps, realSwap(); };
    Send({.type = SDL_VIDEOEXPOSE});
    for (int pass = 0; pass < 5; ++pass) Send({.type = SDL_QUIT});
    EXPECT_EQ(swaps, 2);
    EXPECT_EQ(Wm.Quits, 0);
}

TEST_F(Input, AGrabShowsItsPlaceHoldsTheKeysAndCanBeCancelled) {
    const int id = Add(PrimitiveSphere);
    KeyAt(ViewCenter, SDLK_g, KMOD_LCTRL);
    Move(ViewCenter);
    for (int pass = 0; pass < 4; ++pass) Move(PanButton);  // where the view has nothing to redraw
    Move({ViewCenter.X + 50, ViewCenter.Y});
    EXPECT_EQ(Status(), "Loc: X:3.000, Y:0.000, Z:0.000");
    EXPECT_EQ(Widgets(WidgetButton).size(), std::size_t(PrimitiveCount)) << "the toolbar's are hidden";

    Key(SDLK_q);
    EXPECT_EQ(PopupCount(), 0);
    Key(SDLK_ESCAPE);
    EXPECT_EQ(Scene.GetCOR(id), Point3d{});
    EXPECT_EQ(Status(), "");
    EXPECT_FALSE(Wm.Captured);
}

TEST_F(Input, ADragInTheViewEndsWhereverItIsReleased) {
    const int id = Add(PrimitiveSphere);
    for (Spot end : {Spot{500, 365}, InMainPanel}) {
        Scene.DeactivateAllo();
        KeyAt(InView, SDLK_b);
        Drag(InView, end);
        EXPECT_TRUE(Scene.Active(id));
        EXPECT_FALSE(Wm.Captured || Wm.Overlay || View().Dragging());

        Drag(ViewCenter, end, SDL_BUTTON_MIDDLE);
        EXPECT_FALSE(View().Dragging());
        EXPECT_EQ(View().PendingAngles, Point3d{});
        Key(SDLK_KP7);
    }
}

TEST_F(Input, ThePanButtonKeepsPanningAboveTheToolbar) {
    Drag(PanButton, {PanButton.X, PanButton.Y - 162});
    const Point3d halfTheView{0, 20 * std::tan(26 * M_PI / 180), 0};
    EXPECT_THAT(View().Pan, IsNear(halfTheView, 1e-3));
    Drag(InView, PanButton);
    EXPECT_THAT(View().Pan, IsNear(halfTheView, 1e-3));
}

TEST_F(Input, ZoomingGoesOnWhileHeldAndEndsWithTheHoldOrThePane) {
    Move(ZoomButton);
    Down();
    Move({ZoomButton.X, ZoomButton.Y - 250});
    EXPECT_TRUE(Idle() && Idle());
    EXPECT_NEAR(View().Distance, -20 / 1.1 / 1.1, 1e-4);
    Up();
    EXPECT_FALSE(Idle());

    const std::function<void()> endings[] = {[&] { Key(SDLK_ESCAPE); }, [&] { Resize(720, 540); }};
    for (const auto& end : endings) {
        Move(InView);
        KeyDown(SDLK_LCTRL);
        Down(SDL_BUTTON_MIDDLE);
        EXPECT_TRUE(Idle());
        end();
        EXPECT_FALSE(Idle());
        Up(SDL_BUTTON_MIDDLE);
    }
}

TEST_F(Input, EditingHoldsTheKeysUntilItEndsOrItsPaneIsHidden) {
    Wm.Materials.Current = Wm.Materials.Create("Brass");
    TurnTo(PageMaterials);
    Press("MA:");
    Move(InView);
    Send({.type = SDL_VIDEOEXPOSE});  // a refresh leaves what is being edited
    Type(" q");
    EXPECT_EQ(Wm.Materials.Name(1), "Brass q") << "not the \"None\" that the field showed";
    Key(SDLK_RETURN);
    EXPECT_FALSE(Wm.Captured);

    Press("MA:");
    Press("", 2);  // the material list's icon, after the toolbar's two
    ASSERT_EQ(PopupCount(), 1);
    EXPECT_FALSE(Wm.Captured);
    Choose(0);
    EXPECT_FALSE(Find("MA:").Widget->Active || Find("", 2).Widget->Active);
}

TEST_F(Input, APopupLeavesNothingBehindEvenUnderTheNextOne) {
    Add(PrimitiveTorus);
    KeyAt(InView, SDLK_q);
    const Picture alone = Screenshot();
    Move(InMainPanel);

    // The numerics popup closes and the quit popup opens with no redraw between.
    KeyAt(InView, SDLK_n);
    Pane(PanePopup).Destroy = true;
    Key(SDLK_q);
    EXPECT_TRUE(Screenshot().Crop(0, 30, 720, 320) == alone.Crop(0, 30, 720, 320));
}

TEST_F(Input, TheClickThatClosesAPopupDoesNotEndOnTheWidgetBelow) {
    const int sphere = Add(PrimitiveSphere);
    TurnTo(PageObjectTools);
    const Spot degreeSlider = Widgets(WidgetSlider).at(2).Middle();
    KeyAt({degreeSlider.X, degreeSlider.Y - 15}, SDLK_e);
    Click(degreeSlider);
    EXPECT_EQ(Scene.Knot(sphere, 3, DirU), 0.25) << "setting the degree would have made the knots uniform";
}
