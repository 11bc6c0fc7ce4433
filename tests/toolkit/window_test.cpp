/*
 * Runs a widget window through simulated mouse, keyboard and size changes and checks who gets an
 * event, where things are placed and which pixels are drawn. A test adds widgets with a mask of
 * the reasons it wants recorded, acts through the fixture's helpers and compares Reasons, Bounds()
 * or a picture read back from OpenGL. Drawing covers what is dirty, and a dirty widget stays due
 * for two frames, one for each buffer, so some tests draw a few frames first to start from a
 * settled window.
 */
#include <functional>
#include <random>

#include "tests/toolkit/widget_test.h"

namespace {

using WidgetWindow = WidgetTest;

TEST_F(WidgetWindow, EdgesBelongToRectanglesButNotToWidgets) {
    const Rect box = Add<PTK_Button>({10, 10, 50, 20}, MaskPress)->Bounds();
    // One point on each side of the box, which spans x 10 to 60 and y 10 to 30. The click at (11,
    // 29) below is just inside its lower left corner.
    for (auto [x, y] : {std::pair{10, 15}, {60, 15}, {30, 10}, {30, 30}}) {
        EXPECT_TRUE(PGUtils::Inside(x, y, box));
        Click(x, y);
    }
    EXPECT_THAT(Reasons, IsEmpty());
    Click(11, 29);
    EXPECT_THAT(Reasons, ElementsAre(ReasonPress));
}

TEST_F(WidgetWindow, ADragIsReportedUntilItsReleaseAnywhere) {
    auto* button = Add<PTK_Button>({10, 10, 50, 20}, MaskPress | MaskRelease | MaskDrag | MaskKey);
    // The first round lets go inside the button, the second outside. The move and the key before
    // the press and the second release go unreported.
    for (int releaseX : {20, 200}) {
        Reasons.clear();
        Move(20, 20);
        Type("a");
        Press(20, 20);
        Move(200, 20);
        Type("a");
        Release(releaseX, 20);
        Release(200, 20);
        EXPECT_THAT(Reasons, ElementsAre(ReasonPress, ReasonDrag, ReasonKey, ReasonRelease));
        EXPECT_FALSE(button->Active);
    }
}

TEST_F(WidgetWindow, ADirtyWidgetIsDrawnTwiceAndThenSaysSo) {
    auto* button = Add<PTK_Button>({10, 10, 50, 20}, MaskDrawn);
    EXPECT_EQ(Frame().At(0, 0), Background);
    EXPECT_THAT(Reasons, IsEmpty());
    Frame();
    button->Color = Grey(1);
    // The colour was changed without MarkDirty, so a pixel of it would mean that the third frame
    // still drew the button.
    EXPECT_EQ(Frame().Count(Grey(1)), 0);
    EXPECT_THAT(Reasons, ElementsAre(ReasonDrawn));
}

TEST_F(WidgetWindow, AWidgetIsRedrawnWithTheOneThatItLiesOn) {
    auto* inside = Add<PTK_Button>({10, 10, 20, 20});
    auto* box = Add<PTK_Button>({10, 10, 100, 100});
    auto* across = Add<PTK_Button>({100, 50, 20, 20});
    inside->Layer = across->Layer = 1;
    inside->Color = across->Color = Grey(1);
    EXPECT_EQ(Frame().At(105, 60), Grey(1));
    // These frames use up the redraws due from the start, so what is drawn next follows from box
    // alone being dirty.
    for (int i = 0; i < 3; ++i) Frame();

    box->MarkDirty();
    const Picture picture = Frame();
    EXPECT_EQ(picture.At(20, 20), Grey(1));
    EXPECT_EQ(picture.At(105, 60), Grey(1)) << "one that lies partly on it stays on top too";
}

TEST_F(WidgetWindow, ACaptionIsNeverDrawnAgainOverItself) {
    auto* plate = Add<PTK_Label>({10, 10, 200, 40});
    plate->Bevel = true;
    auto* onPlate = Add<PTK_Label>({20, 20, 150, 20});
    onPlate->Layer = 1;
    auto* onBackground = Add<PTK_Label>({20, 100, 150, 20});
    // One caption lies on another widget and one on the window's own background, so both kinds of
    // ground are put to the test.
    onPlate->Text = onBackground->Text = "Twist Surface:";
    const struct {
        const char* Road;
        std::function<void()> Take;
    } roads[] = {
        {"the first frames", [] {}},
        {"the plate redrawn", [&] { plate->MarkDirty(); }},
        {"a pan",
         [&] {
             PressKey(SDLK_LALT);
             Press(300, 200);
             Move(310, 205);
             Release(310, 205);
             PressKey(SDLK_UNKNOWN);
         }},
    };
    // As a pane is drawn anew: everything, on a fresh background, as often as every widget is due.
    const auto redrawn = [&] {
        // FullFrame clears for one frame; here both buffers must start from the background, hence
        // the two frames.
        Window.Clear = PTK_Base::BothBuffers;
        Window.UpdateAll();
        Frame();
        return Frame();
    };
    for (const auto& [road, take] : roads) {
        SCOPED_TRACE(road);
        take();
        for (int k = 0; k < 4; ++k) Frame();
        // Read without drawing, and before redrawn() replaces the picture.
        const Picture shown = Picture::Read();
        EXPECT_TRUE(shown == redrawn()) << "a caption is drawn again over itself";
    }
}

TEST_F(WidgetWindow, ContainersMoveAndHideTheirWidgets) {
    PTK_Container page{.DX = 100, .DY = 20}, inner{.DX = 5, .DY = 7, .Parent = &page};
    auto* button = Add<PTK_Button>({1, 2, 30, 20}, MaskPress);
    button->Container = &inner;
    // Offsets add up along the parents: 100 + 5 + 1 = 106 and 20 + 7 + 2 = 29.
    EXPECT_EQ(ExtentOfAllBut(Frame(), Background), (Rect{106, 29, 30, 20}));
    Click(10, 10);
    Click(110, 35);
    EXPECT_EQ(button->Bounds(), (Rect{1, 2, 30, 20}));

    page.Visible = false;
    Click(110, 35);
    EXPECT_THAT(Reasons, ElementsAre(ReasonPress));
    EXPECT_EQ(FullFrame().Count(Background), Width * Height);

    page.Visible = true;
    // With no redraw due on its own account, the button can appear only because its container is
    // shown again.
    button->Redraw = 0;
    EXPECT_EQ(Frame().At(115, 35), button->Color);
}

TEST_F(WidgetWindow, AWidgetHiddenWhileItIsHeldLetsGoWithoutAWord) {
    PTK_Container page;
    auto* slider = Add<PTK_Slider_Horz>({0, 0, 200, 20}, MaskRelease | MaskDrag);
    slider->Max(100);
    slider->Container = &page;
    const std::function<void(bool)> hides[] = {[&](bool hidden) { page.Visible = !hidden; },
                                               [&](bool hidden) { slider->Visible = !hidden; }};
    for (const auto& hide : hides) {
        Reasons.clear();
        slider->CurrentValue = 50;
        Press(115, 10);
        hide(true);
        Move(147, 10);
        // The move is the first event since the hiding, and by now the slider must have let go.
        // Showing it again must not revive the drag, though the mouse button stays down until the
        // release.
        EXPECT_FALSE(slider->Active);
        hide(false);
        Move(180, 100);
        Release(180, 100);
        EXPECT_EQ(slider->Value(), 50);
        EXPECT_THAT(Reasons, IsEmpty()) << "what it stood for may be gone";
    }
}

TEST_F(WidgetWindow, AnchorsStretchingAndScalingFollowTheSize) {
    auto* stretched = Add<PTK_Label>({});
    auto* corner = Add<PTK_Label>({0, 0, 50, 20});
    auto* scaled = Add<PTK_Label>({5, 5, 101, 30});
    stretched->Anchor = AnchorLeft | AnchorTop | AnchorRight | AnchorBottom;
    stretched->Stretch = StretchWidth | StretchHeight;
    corner->Anchor = AnchorRight | AnchorBottom;
    stretched->OffsetX = stretched->MarginRight = corner->OffsetX = 10;
    stretched->OffsetY = stretched->MarginBottom = corner->OffsetY = 30;
    scaled->ScaleW = scaled->ScaleH = true;

    // From 400 x 300 to 300 x 200. The stretched label gets 300 - 10 - 10 = 280 by 200 - 30 - 30 =
    // 140. The one in the corner starts at 300 - 50 - 10 = 240. The scaled one shrinks to 101 *
    // 300 / 400 = 75.75, cut to 75, and keeps its place.
    Window.ScreenSize(300, 200);
    EXPECT_EQ(stretched->Bounds(), (Rect{10, 30, 280, 140}));
    EXPECT_EQ(corner->Bounds(), (Rect{240, 150, 50, 20}));
    EXPECT_EQ(scaled->Bounds(), (Rect{5, 5, 75, 20}));
}

TEST_F(WidgetWindow, AltDragPansWhatIsNotFixedAsFarAsTheEdges) {
    auto* button = Add<PTK_Button>({10, 10, 50, 20}, MaskPress);
    Add<PTK_Label>({70, 40, 30, 10});
    auto* fixed = Add<PTK_Button>({0, 290, 400, 10});
    fixed->Fixed = true;
    fixed->Color = Grey(1);
    button->Bevel = fixed->Bevel = false;
    Frame();

    PressKey(SDLK_LALT);
    Press(20, 20);
    Move(50, 60);
    EXPECT_EQ(ExtentOf(Frame(), button->Color), (Rect{40, 50, 50, 20}));
    // The drag stops where the content, which spans x 10 to 100 and y 10 to 50 with the label,
    // touches the edges: 300 to the right and 10 up. The fixed button neither moves nor counts.
    Move(1000, -1000);
    EXPECT_EQ(ExtentOf(Frame(), button->Color), (Rect{310, 0, 50, 20}));
    EXPECT_EQ(ExtentOf(Frame(), fixed->Color), fixed->Bounds());
    EXPECT_THAT(Reasons, IsEmpty());

    ReleaseKey();
    Click(320, 10);
    EXPECT_THAT(Reasons, ElementsAre(ReasonPress));
}

TEST_F(WidgetWindow, AWindowTooSmallForARowLaysItOutAtItsSmallestAndPansToAllOfIt) {
    // A field that stretches between a button at the left edge and one at the right.
    auto* left = Add<PTK_Button>({});
    auto* field = Add<PTK_TextInput>({0, 0, 80, 20});
    auto* right = Add<PTK_Button>({});
    left->W = 100;
    right->W = 60;
    for (PTK_Base* widget : std::vector<PTK_Base*>{left, field, right}) {
        widget->H = 20;
        widget->Anchor = AnchorTop | (widget == right ? AnchorRight : AnchorLeft);
        widget->OffsetX = widget->OffsetY = 10;
    }
    field->OffsetX = 120;
    field->Stretch = StretchWidth;
    field->MarginRight = 80;

    Window.ScreenSize(400, 300);
    EXPECT_EQ(field->Bounds(), (Rect{120, 10, 200, 20}));
    EXPECT_EQ(right->Bounds(), (Rect{330, 10, 60, 20}));
    // The field doesn't shrink below its 80, so the row is laid out as if the window were 280
    // wide, which puts the right button at 280 - 60 - 10 = 210.
    Window.ScreenSize(150, 300);
    EXPECT_EQ(field->Bounds(), (Rect{120, 10, 80, 20}));
    EXPECT_EQ(right->Bounds(), (Rect{210, 10, 60, 20}));

    // Wider than the window, the content can be panned to either end and back.
    PressKey(SDLK_LALT);
    Press(140, 50);
    Move(10, 50);
    EXPECT_EQ(Window.Placed(*right), (Rect{90, 10, 60, 20}));
    // The move to 10 asked for 130 to the left but got 120, where the right end touches the edge.
    // The 10 too many are forgotten, so the way back begins at once: 20 to the right gives 110.
    Move(30, 50);
    EXPECT_EQ(Window.Placed(*right), (Rect{110, 10, 60, 20}));
    Move(140, 50);
    EXPECT_EQ(Window.Placed(*left), (Rect{0, 10, 100, 20}));
}

TEST_F(WidgetWindow, EndEditingStopsTheTypingAndNothingElse) {
    auto* input = Add<PTK_TextInput>({0, 0, 100, 20});
    auto* area = Add<PTK_TextArea>({0, 30, 100, 50});
    auto* toggle = Add<PTK_Button>({0, 90, 100, 20});
    toggle->Toggle = true;
    for (int y : {10, 40, 100}) Click(10, y);
    // Both fields are being edited at once, so one key reaches both.
    Type("a");
    EXPECT_TRUE(Window.TypeActive(WidgetTextInput) && Window.TypeActive(WidgetTextArea));

    Window.EndEditing();
    Type("b");
    EXPECT_FALSE(Window.TypeActive(WidgetTextInput) || Window.TypeActive(WidgetTextArea));
    EXPECT_EQ(input->Text + area->Text(), "aa");
    EXPECT_TRUE(toggle->Active);
}

TEST_F(WidgetWindow, DrawingNeitherDependsOnOpenGLStateNorChangesIt) {
    Add<PTK_Button>({10, 10, 50, 20})->Text = "OK";
    const Picture plain = FullFrame();

    for (GLenum capability : {GL_LIGHTING, GL_DEPTH_TEST, GL_CULL_FACE}) glEnable(capability);
    glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
    glMatrixMode(GL_PROJECTION);
    glScalef(2, 3, 4);
    const auto state = [] {
        // Sixteen values hold the largest answer, a matrix; shorter ones leave the rest at zero,
        // so whole arrays can be compared.
        std::vector<std::array<float, 16>> values;
        for (GLenum name :
             {GL_LIGHTING, GL_DEPTH_TEST, GL_CULL_FACE, GL_BLEND, GL_BLEND_SRC, GL_TEXTURE_2D,
              GL_TEXTURE_BINDING_2D, GL_UNPACK_ALIGNMENT, GL_POLYGON_MODE, GL_MATRIX_MODE,
              GL_PROJECTION_MATRIX, GL_MODELVIEW_MATRIX, GL_CURRENT_COLOR, GL_COLOR_CLEAR_VALUE})
            glGetFloatv(name, values.emplace_back().data());
        return values;
    };
    const auto before = state();
    const PTK_Glyphic image = Window.GlyphicXPM(BarIcon);
    EXPECT_TRUE(FullFrame() == plain);
    EXPECT_EQ(state(), before);
    // A failed query would leave its zeros in both lists and compare equal, so errors are checked
    // too.
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST_F(WidgetWindow, WidgetsOfAnySizeSurviveAnyInput) {
    const Rect box{20, 20, 0, 0};
    auto* list = Add<PTK_List>(box);
    auto* menu = Add<PTK_Menu>(box);
    auto* slider = Add<PTK_Slider_Horz>(box);
    auto* input = Add<PTK_TextInput>(box);
    auto* area = Add<PTK_TextArea>(box);
    list->Fill(std::vector<std::string>(9, "item"));
    for (int id = 0; id < 9; ++id) menu->Push("item", id);
    menu->Scroll = true;
    slider->Max(10);
    input->Prefix = "LocX:";
    for (PTK_Base* widget : std::vector<PTK_Base*>{list, menu, slider, input, area, Add<PTK_Button>(box)})
        widget->Stretch = StretchWidth | StretchHeight;

    constexpr std::array Sizes = {-30, 0, 1, 2, 7, 21, 23, 36, 84};
    constexpr std::array Keys = {SDLK_UP,     SDLK_DOWN,      SDLK_LEFT,   SDLK_RIGHT, SDLK_END,
                                 SDLK_DELETE, SDLK_BACKSPACE, SDLK_RETURN, SDLK_k,     SDLK_u};
    std::minstd_rand random;
    for (int w : Sizes) {
        for (int h : Sizes) {
            // Sizes count from the widgets' corner, so -30 asks for a screen of -10.
            Window.ScreenSize(box.X + w, box.Y + h);
            area->Text("some words\nto wrap");
            for (int i = 0; i < 20; ++i) {
                Press(box.X + random() % 90, box.Y + random() % 90);
                Move(random() % 120, random() % 120);
                // A press may end the editing, so it is switched on again to let the keys through.
                menu->Visible = input->Active = area->Active = true;
                Type("a \xe9");
                Key(Keys[random() % Keys.size()], 3, KMOD_LCTRL);
                Window.Draw();
                Release(0, 0);
                // A NaN, as from dividing zero by a size of zero, fails both comparisons and is
                // caught as well.
                for (float position : {menu->Position, area->ScrollBar->Position, slider->Value() / 10})
                    ASSERT_TRUE(position >= 0 && position <= 1) << position << " at " << w << " x " << h;
            }
        }
    }
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

}  // namespace
