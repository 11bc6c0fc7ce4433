/*
 * Drives the main panel and the control panel with simulated presses, slides and drags, then
 * checks the scene, the tracer settings and the pixels on screen. Both suite names stand for one
 * fixture, whose teardown also checks the tiling of the panes, stray pixels and OpenGL errors. A
 * page has to be turned to before its widgets can be found. Widgets are looked up by caption or
 * kind plus an index among those shown, so a slider's index shifts when another panel with sliders
 * opens before it.
 */
#include "tests/shell/shell_fixture.h"

using testing::ElementsAre;
using testing::FloatEq;
using MainPanel = ShellTest;
using ControlPanel = ShellTest;

TEST_F(MainPanel, EachButtonMakesItsPrimitiveTheOnlyActiveObject) {
    // The sizes are control points in u and v; a curve has a single point in v.
    const std::pair<const char*, GridSize> buttons[] = {{"NURBS Curve", {4, 1}},   {"NURBS Surface", {4, 4}},
                                                        {"NURBS Circle", {11, 1}}, {"NURBS Tube", {11, 2}},
                                                        {"NURBS Torus", {11, 11}}, {"NURBS Sphere", {9, 5}}};
    for (auto [caption, counts] : buttons) {
        const Picture before = Screenshot().Crop(0, 30, 720, 320);
        Press(caption);
        EXPECT_EQ(Counts(Scene.CurrentID), counts);
        // The object of the previous press is looked up as the id before the current one, which
        // relies on ids being handed out in succession.
        EXPECT_FALSE(Scene.Active(Scene.CurrentID - 1));
        EXPECT_FALSE(Screenshot().Crop(0, 30, 720, 320) == before);
    }
    // A right click on a button must make nothing: six presses, so six objects and not seven.
    Click(Find("NURBS Tube").Middle(), SDL_BUTTON_RIGHT);
    EXPECT_EQ(Scene.ObjNum(), 6);
}

TEST_F(MainPanel, TheMenuTurnsEveryPanelAndEachActsOnItsOwnWidgets) {
    // The right click splits the main panel in two, which is where the second "Normals" button
    // comes from. Had one half kept its old page, "NURBS Curve" would still show.
    ClickBar(InMainPanel, {360, LowerBar}, SDL_BUTTON_RIGHT);
    TurnTo(PageObjectTools);
    EXPECT_FALSE(Shows("Subdivide") || Shows("NURBS Curve")) << "there is no current object";

    Add(PrimitiveCurve);
    // The two buttons keep separate states. The first press switches on the second panel's button,
    // the next one the first panel's, so normals stay shown; with one shared state the second
    // press would have hidden them.
    Press("Normals", 1);
    Press("Normals", 0);
    EXPECT_TRUE(Scene.ShowNormals);
    Press("Normals", 0);
    EXPECT_FALSE(Scene.ShowNormals);
}

TEST_F(MainPanel, MaterialsAreAddedColouredRenamedAndDeleted) {
    // Ids 1 and 3 are taken beforehand, so the added material has to fill the gap at 2, and
    // deleting it makes 3 the current one.
    for (int id : {1, 3}) Wm.Materials.Create(id, "Old");
    const int sphere = Add(PrimitiveSphere);
    TurnTo(PageMaterials);
    EXPECT_FALSE(Shows("Diff"));
    Press("", 2);
    Choose(2);
    EXPECT_EQ(Scene.MaterialID(sphere), 2);
    EXPECT_EQ(Wm.Materials.Name(2), "Material.2");

    const auto previewed = [] { return Screenshot().At(35, 440); };
    // While the button is held the swatch already shows green at 0, but the material and its
    // preview keep the old grey. The release writes the colour.
    HoldSlider(1, 0);
    EXPECT_EQ(Screenshot().At(100, 430), (Rgb{192, 0, 192})) << "the swatch";
    EXPECT_EQ(Wm.Materials.Diff(2), Grey(192));
    EXPECT_GT(previewed()[1], 50);
    Up();
    EXPECT_EQ(Wm.Materials.Diff(2), (Rgb{192, 0, 192}));
    EXPECT_EQ(previewed()[1], 0);

    Press("Spec");
    Press("Real");
    // With "Real" on, the material follows during the drag, so the check comes before the button
    // is released.
    HoldSlider(0, 255);
    EXPECT_EQ(Wm.Materials.Spec(2), (Rgb{255, 192, 192}));
    Up();

    Fill("MA:", "Brass");
    EXPECT_EQ(Wm.Materials.Name(2), "Brass");
    Press("X");
    EXPECT_FALSE(Wm.Materials.Contains(2));
    EXPECT_EQ(Wm.Materials.Current, 3);
}

TEST_F(MainPanel, TheObjectToolsEditTheCurrentObject) {
    const int id = Add(PrimitiveSurface, {1, 2, 3});
    TurnTo(PageObjectTools);
    Press("Center Object");
    Press("Z");
    Press("Center Points");
    EXPECT_EQ(Scene.WCCP(id, 0), (Point3d{-1.5, -1.5, 0.5}));
    Press("Subdivide");
    EXPECT_EQ(Counts(id), (GridSize{5, 5}));

    // UpdateACT counts points from 1 and H from 0, so point 7 here is index 6 below.
    Scene.UpdateACT(id, 7, true);
    Slide(0, 10);
    Press("Set Weight");
    EXPECT_EQ(Scene.H(id, 6), 10);
    Slide(1, 10);
    EXPECT_EQ(Scene.NormalLength, 10);
    // Slider 2 sets the degree in u, and the order is one more: degree 2 gives order 3, while v
    // keeps order 4.
    Slide(2, 2);
    EXPECT_EQ(Orders(id), (GridSize{3, 4}));

    EXPECT_EQ(Screenshot().Count({255, 96, 96}), 0);
    Press("Axes");
    EXPECT_GT(Screenshot().Count({255, 96, 96}), 0);
}

TEST_F(MainPanel, StaleDegreeSlidersGiveNoOrderAboveTheCount) {
    const int tube = Add(PrimitiveTube), curve = Add(PrimitiveCurve);
    Add(PrimitiveTorus);
    TurnTo(PageObjectTools);
    // Setting the id directly refreshes no widget, so the sliders still have the range of the 11 x
    // 11 torus. Degree 10 just fits the tube's 11 points; degree 9 would mean order 10 on a curve
    // of 4 points and is held to 4.
    Scene.CurrentID = tube;
    Slide(2, 10);
    EXPECT_EQ(Orders(tube), (GridSize{11, 2}));
    Scene.CurrentID = curve;
    Slide(2, 9);
    EXPECT_EQ(Orders(curve), (GridSize{4, 2}));

    Wm.RefreshAll();
    Wm.Update();
    EXPECT_EQ(Widgets(WidgetSlider).size(), 3u) << "a curve has no degree in v";
}

TEST_F(MainPanel, TheObjectToolsFollowABandAndASubdivision) {
    const int quartic = Add(PrimitiveTorus, {10, 0, 0});
    // Order 5 is degree 4, the value the v slider has to show once the band has picked this torus
    // instead of the sphere.
    for (Direction dir : Directions) Scene.ChangeOrder(quartic, 5, dir);
    Add(PrimitiveSphere, {-10, 0, 0});
    TurnTo(PageObjectTools);
    Press("Axes");
    // Looks the slider up again on each call, so that the checks don't depend on a widget from
    // before a refresh.
    const auto slider = [&](int which) {
        return &dynamic_cast<PTK_Slider_Horz&>(*Widgets(WidgetSlider).at(which).Widget);
    };

    KeyAt(InView, SDLK_b);
    Drag({400, 60}, {700, 330});
    EXPECT_EQ(slider(3)->Value(), 4);
    EXPECT_FALSE(Find("Axes").Widget->Active);
    Slide(2, 2);
    EXPECT_EQ(Orders(quartic), (GridSize{3, 5}));
    Press("Subdivide");
    EXPECT_EQ(slider(2)->Maximum, Counts(quartic)[DirU] - 1);
}

TEST_F(MainPanel, OnlyADragOfADegreeSliderMakesTheKnotsUniform) {
    const int sphere = Add(PrimitiveSphere);
    TurnTo(PageObjectTools);
    // The wheel over the slider must leave the knots alone: 0.25 stays. Dragging the slider for v
    // then makes the knots uniform in u as well, which turns the same knot into 1.
    Click(Widgets(WidgetSlider).at(2).Middle(), SDL_BUTTON_WHEELUP);
    EXPECT_EQ(Scene.Knot(sphere, 3, DirU), 0.25);
    Slide(3, 3);
    EXPECT_EQ(Scene.Knot(sphere, 3, DirU), 1);
}

TEST_F(MainPanel, ADegreeSliderThatEndsWhereItBeganChangesNothing) {
    TurnTo(PageObjectTools);
    // The surface's knobs are at the end of their tracks.
    for (PrimitiveCode code : {PrimitiveSphere, PrimitiveSurface}) {
        const int id = Add(code);
        const auto before = Shape(id);
        for (int slider : {2, 3}) {
            const Spot knob = Widgets(WidgetSlider).at(slider).Knob();
            Move(knob);
            Down();
            // The pointer wanders to both sides and ends at offset 0, where it was pressed. The
            // shape is compared with a tolerance of 0, so even a rounding difference would show.
            for (int dx : {1, 3, -2, -3, 3, 0}) Move({knob.X + dx, knob.Y});
            Up();
            EXPECT_THAT(Shape(id), SameShapeAs(before, 0)) << code << ", slider " << slider;
        }
    }
}

TEST_F(MainPanel, TheRenderPageSetsTheTracer) {
    const PRT_RayTracer& tracer = *Wm.Tracer;
    TurnTo(PageRender);
    Press("9");
    // Two buttons are captioned "1": index 0 is for the samples and index 1 for the threads. "9"
    // means 3 x 3 samples.
    Press("1", 1);
    Slide(0, 1024);
    Slide(2, 128);
    EXPECT_THAT((std::array{tracer.SamplesX, tracer.SamplesY, tracer.Threads, tracer.PacketSize, tracer.Width,
                            tracer.Height}),
                ElementsAre(3, 3, 1, 1024, 128, 128));
    // Setting the packet size leaves packets untimed; moving the packet time slider is what
    // switches timing on.
    EXPECT_FALSE(tracer.TimedPackets);
    Slide(1, 2);
    EXPECT_TRUE(tracer.TimedPackets);
    EXPECT_EQ(tracer.PacketTime, 2);
}

TEST_F(MainPanel, EveryRenderPageShowsWhatAnotherSetsAsItIsSet) {
    ClickBar(InMainPanel, {560, LowerBar}, SDL_BUTTON_RIGHT);
    TurnTo(PageRender);
    const auto pages = [&] {
        std::vector<std::tuple<int, bool, bool, float, float>> shown;
        for (const PWM_Base* pane : Panes(PaneMainPanel)) {
            const RenderPage& page = static_cast<const PWM_MainPanel*>(pane)->Render;
            shown.emplace_back(page.Size->Value(), page.Samples[2]->Active, page.Threads[0]->Active,
                               page.PacketSize->Value(), page.PacketTime->Value());
        }
        return shown;
    };
    Press("9");
    Press("1", 1);
    Slide(0, 1024);
    HoldSlider(2, 200);
    // The size is read back from the tracer instead of being taken as 200. The check against 320
    // keeps the comparison from passing when the drag has changed nothing.
    const int size = Wm.Tracer->Width;
    EXPECT_NE(size, 320);
    EXPECT_THAT(pages(), testing::Each(std::tuple{size, true, true, 1024, 1})) << "while the size is dragged";
    Up();
    EXPECT_THAT(pages(), testing::Each(std::tuple{size, true, true, 1024, 1}));
}

TEST_F(ControlPanel, PanelsMadeAnewShowTheSettingsInForce) {
    PRT_RayTracer& tracer = *Wm.Tracer;
    // These values are written past the widgets, so a panel can show them only by reading the
    // settings when it is built.
    Scene.BGColor = {0.91f, 0.53f, 0.07f};
    Scene.TrackballSpeed = 1.75f;
    Scene.TrackballToggle = Scene.SmoothShading = false;
    Scene.FieldOfView = 99;
    Scene.ShowNormals = true;
    Scene.NormalLength = 2.5f;
    tracer.SamplesX = tracer.SamplesY = 4;
    tracer.Threads = 1;
    tracer.PacketSize = 512;
    tracer.PacketTime = 0.5f;
    tracer.Size(512, 512);

    const auto slider = [&](int which) {
        return dynamic_cast<PTK_Slider_Horz&>(*Widgets(WidgetSlider).at(which).Widget).ValueText;
    };
    const auto on = [&](const char* caption, int which = 0) { return Find(caption, which).Widget->Active; };
    const std::function<void()> resets[] = {[&] { Key(SDLK_SPACE, KMOD_LCTRL); }, [&] { Resize(760, 560); }};
    for (const auto& reset : resets) {
        reset();
        Drag({600, UpperBar}, {600, 125});
        EXPECT_THAT((std::array{slider(0), slider(1), slider(2), slider(3), slider(5)}),
                    ElementsAre("0.91", "0.53", "0.07", "1.75", "99"));
        EXPECT_FALSE(on("Trackball Toggle") || on("Smooth Shading"));

        TurnTo(PageRender);
        // The control panel is open and its six sliders come first, so those of the main panel
        // start at 6. Likewise the normal length, slider 1 of its page, is found at 7 below.
        EXPECT_THAT((std::array{slider(6), slider(7), slider(8)}), ElementsAre("512", "0.5", "512"));
        EXPECT_TRUE(on("16") && on("1", 1));
        EXPECT_FALSE(on("1") || on("2"));

        Add(PrimitiveCurve);
        TurnTo(PageObjectTools);
        EXPECT_TRUE(on("Normals"));
        EXPECT_EQ(slider(7), "2.5");
    }
}

TEST_F(ControlPanel, ItsSettingsShowWhenItIsPulledDownAndReachTheViews) {
    const int id = Add(PrimitiveSphere);
    EXPECT_FALSE(Shows("Smooth Shading"));
    Drag({600, UpperBar}, {600, 125});

    Slide(0, 1);
    // A background channel of 0.45 is drawn as 0.45 * 255 = 114.75, rounded to 115; red is at its
    // full 255.
    EXPECT_GT(Screenshot().Count({255, 115, 115}), 50000);
    Press("T");
    // After "T" the sliders write the grid's colour, so green drops to 0 there while the
    // background keeps 0.45.
    Slide(1, 0);
    EXPECT_THAT(Scene.GridColor, ElementsAre(1, 0, FloatEq(0.45)));
    EXPECT_FLOAT_EQ(Scene.BGColor[1], 0.45);

    Slide(3, 2);
    Slide(5, 120);
    Press("Trackball Toggle");
    Press("Smooth Shading");
    EXPECT_EQ(Scene.TrackballSpeed, 2);
    EXPECT_EQ(Scene.FieldOfView, 120);
    EXPECT_FALSE(Scene.TrackballToggle || Scene.SmoothShading);

    // The tessellation waits for the release: it is still 40 during the drag, and 2 in both
    // directions then gives 2 * 2 = 4 points.
    HoldSlider(4, 2);
    EXPECT_EQ(Scene.GetTess(id, DirU), 40);
    Up();
    EXPECT_EQ(Scene.WCTssPts(id).size(), 4u);
}

TEST_F(ControlPanel, ASliderIsLetGoByAReleaseOutsideOrWithAlt) {
    Drag({600, UpperBar}, {600, 125});
    const ShownWidget slider = Widgets(WidgetSlider).at(5);
    Drag(slider.Knob(), InView);
    Move(InView);
    EXPECT_FALSE(slider.Widget->Active);

    HoldSlider(5, 70);
    // Alt goes down between press and release, so the release arrives with a modifier the press
    // did not have.
    KeyDown(SDLK_LALT);
    Up();
    EXPECT_FALSE(slider.Widget->Active);
}
