/*
 * Opens popups by key or button, types into them and checks what reaches the scene, what is
 * printed and when they close. A key acts where the pointer is, so the pointer is moved over the
 * view first; the popup then appears there, and is ended by a choice, a button or the pointer
 * straying off. A request that can't be carried out prints one line beginning "Nothing changed: "
 * to stderr and leaves the scene as it was. The scene and its edit mode last through a whole test,
 * so loops over several cases reset them between rounds.
 */
#include "shell/popups/popup.h"
#include "tests/shell/shell_fixture.h"

class Popups : public ShellTest {
protected:
    // Needs an open popup.
    Rect Box() { return Pane<PWM_Popup>(PanePopup).Box; }
    // Takes indexes from 0 and adds 1 for UpdateACT. It adds to the points already selected and
    // leaves edit mode on, so a test that wants a fresh selection has to deactivate the old one
    // first.
    void EditPoints(const std::vector<int>& indexes) {
        Scene.Mode(ModeEdit, true);
        for (int index : indexes) Scene.UpdateACT(Scene.CurrentID, index + 1, true);
    }
    void OpenRender() {
        Wm.Tracer->Size(128, 128);
        Wm.Tracer->TimedPackets = false;
        // Half of the 128 x 128 picture, so a render is still under way after its first packet.
        // Timing is off so that the number of passes doesn't depend on the speed of the machine.
        Wm.Tracer->PacketSize = 128 * 64;
        TurnTo(PageRender);
        Press("Render");
    }
};

TEST_F(Popups, CloseWhenThePointerStraysAndStayOnTheScreen) {
    KeyAt({300, 200}, SDLK_q);
    // The box starts 25 pixels left of and above the pointer. It tolerates a pointer up to 20
    // pixels outside: 275 - 20 = 255 keeps it open, and 254 closes it.
    EXPECT_EQ(Box(), (Rect{275, 175, 175, 50}));
    Move({255, 155});
    EXPECT_FALSE(Pane(PanePopup).Destroy);
    Move({254, 200});
    Move({254, 201});
    EXPECT_EQ(PopupCount(), 0);

    KeyAt({2, 2}, SDLK_q);
    EXPECT_EQ(Box(), (Rect{0, 0, 175, 50}));
    KeyAt({719, 539}, SDLK_q);
    // The box is pushed back inside the 720 x 540 window: 720 - 175 = 545 and 540 - 50 = 490.
    EXPECT_EQ(Box(), (Rect{545, 490, 175, 50}));
    Choose();
    EXPECT_EQ(Wm.Quits, 1);

    // A key pressed at the end of a drag, with no motion since, opens its popup at the pointer too.
    Drag({100, 100}, {300, 200}, SDL_BUTTON_MIDDLE);
    Key(SDLK_q);
    EXPECT_EQ(Box(), (Rect{275, 175, 175, 50}));
    // One pixel of motion shows that the popup measures from the true pointer; measured from the
    // start of the drag at 100, 100 it would have closed.
    Move({301, 200});
    EXPECT_EQ(PopupCount(), 1);
}

TEST_F(Popups, ThePictureBehindAPopupOutlastsAFocusChangeAndThePointerLeaving) {
    Scene.Edge(Add(PrimitiveSurface, {4, 0, 0}), EdgeFirstRow, true);  // two edges to blend
    const int surface = Add(PrimitiveSurface);
    Scene.Edge(surface, EdgeLastRow, true);
    for (int point = 1; point <= 4; ++point) Scene.UpdateACT(surface, point, true);  // a row to extrude
    // One scene serves all seven popups. Nothing is chosen in them, so the edges, the selected row
    // and the objects are still there for the next one.
    const struct {
        const char* Popup;
        std::function<void()> Open;
    } popups[] = {
        {"numerics", [&] { KeyAt(InView, SDLK_n); }},
        {"rebuild", [&] { KeyAt(InView, SDLK_r, KMOD_LSHIFT); }},
        {"delete", [&] { KeyAt(InView, SDLK_x); }},
        {"quit", [&] { KeyAt(InView, SDLK_q); }},
        {"blend", [&] { KeyAt(InView, SDLK_b, KMOD_LSHIFT); }},
        {"extrude", [&] { KeyAt(InView, SDLK_e); }},
        {"render", [&] { OpenRender(); }},
    };
    const SDL_Event comings[] = {
        {.active = {SDL_ACTIVEEVENT, /*gain=*/0, SDL_APPINPUTFOCUS}},
        {.active = {SDL_ACTIVEEVENT, /*gain=*/1, SDL_APPINPUTFOCUS}},
        {.active = {SDL_ACTIVEEVENT, /*gain=*/0, SDL_APPMOUSEFOCUS}},
        {.active = {SDL_ACTIVEEVENT, /*gain=*/1, SDL_APPMOUSEFOCUS | SDL_APPINPUTFOCUS | SDL_APPACTIVE}},
        {.type = SDL_VIDEOEXPOSE},
    };
    for (const auto& [popup, open] : popups) {
        SCOPED_TRACE(popup);
        open();
        ASSERT_EQ(PopupCount(), 1);
        const Picture shown = Screenshot();
        for (int k = 0; k < std::ssize(comings); ++k) {
            Send(comings[k]);
            EXPECT_TRUE(Screenshot() == shown) << "after event " << k;
        }
        // The render popup doesn't close when the pointer strays, so it has to be cancelled; the
        // others go when the pointer leaves for the corner. The pointer then returns to the view
        // for the next key.
        std::string_view(popup) == "render" ? Press("Cancel Render") : Move({0, 0});
        Move(InView);
        ASSERT_EQ(PopupCount(), 0);
    }
}

TEST_F(Popups, APopupMovedWithAltLeavesThePictureOfThePanesAroundIt) {
    Add(PrimitiveSurface);
    Move(InView);
    // Taken before the popup opens, with the pointer already in the view, so that highlighting is
    // the same in both pictures.
    const Picture panes = Screenshot();
    KeyAt(InView, SDLK_n);
    KeyDown(SDLK_LALT);
    Drag(InView, {InView.X + 100, InView.Y + 50});
    ASSERT_EQ(Pane<PWM_Popup>(PanePopup).Window.PanX, 100);
    // Above the toolbar of the view, which is no longer lit up for the pointer.
    EXPECT_TRUE(Screenshot().Crop(0, 0, 270, 350) == panes.Crop(0, 0, 270, 350));
    KeyUp(SDLK_LALT);
}

TEST_F(Popups, AnExtrudedRowFollowsThePointerUntilAClickAndCanBeDeleted) {
    const int id = Add(PrimitiveSurface);
    // In a 4 x 4 net an index is 4 * u + v, so 12 to 15 are the last row in u. The extruded row
    // follows as 16 to 19.
    EditPoints({12, 13, 14, 15});
    KeyAt(InView, SDLK_e);
    Choose();
    Move(ViewCenter);
    // The pull counts from the centre of the view: 83 pixels to the right are about 5 units, which
    // takes x from 1.5 to 6.5. The tolerance of 0.01 allows for whole pixels. The click ends the
    // pull, so the move after it must not shift the row, and the old row stays at 1.5.
    Click({ViewCenter.X + 83, ViewCenter.Y});
    Move(InView);
    EXPECT_EQ(Counts(id), (GridSize{5, 4}));
    EXPECT_THAT(Scene.CP(id, 16), IsNear(Point3d{6.5, -1.5, 0}, 0.01));
    EXPECT_EQ(Scene.CP(id, 12).x, 1.5);

    // The new row is still selected, so x takes away just that row and the net is 4 x 4 again.
    Key(SDLK_x);
    Choose();
    EXPECT_EQ(Counts(id), (GridSize{4, 4}));
}

TEST_F(Popups, AnExtrusionThatCantBeMadeSaysWhyAndPullsNothing) {
    const int id = Add(PrimitiveSurface);
    EditPoints({5});  // inside the net
    const Point3d before = Scene.CP(id, 5);
    testing::internal::CaptureStderr();
    KeyAt(InView, SDLK_e);
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::StartsWith("Nothing changed: "));
    EXPECT_EQ(PopupCount(), 0) << "it asks nothing";
    // Had a pull been started in spite of the message, these moves would carry the point along.
    Move(ViewCenter);
    Move(InView);
    EXPECT_FALSE(Scene.Transform.Kind());
    EXPECT_EQ(Counts(id), (GridSize{4, 4}));
    EXPECT_EQ(Scene.CP(id, 5), before);
}

TEST_F(Popups, DeleteTakesTheActiveObjectsAndClearTakesAll) {
    const int kept = Add(PrimitiveCurve);
    Add(PrimitiveTube);
    // Add deactivates the other objects, so the tube alone is active here and the curve survives.
    KeyAt(InView, SDLK_x);
    Choose();
    EXPECT_THAT(Scene.GetIDS(), testing::ElementsAre(kept));
    EXPECT_EQ(Scene.CurrentID, 0);

    Add(PrimitiveTube);
    Key(SDLK_x, KMOD_LCTRL);
    Choose();
    // Neither number is negative, so a sum of 0 means that both are 0.
    EXPECT_EQ(Scene.ObjNum() + Scene.CurrentID, 0);
}

TEST_F(Popups, NumericsSetTheTransformOnePointOrAnOffset) {
    const int id = Add(PrimitiveCurve, {5, 0, 0});
    KeyAt(InView, SDLK_n);
    EXPECT_EQ(Text("LocX:"), "5.000000");
    Fill("LocZ:", "-2.5");
    Fill("RotZ:", "90");
    Fill("SizX:", "2");
    Press("OK");
    // The last point lies 2 along x in the object. Size 2 makes that 4, the quarter turn about z
    // takes it onto y, and the location is added last: 5, 4, -2.5. Turning before scaling would
    // give another point.
    EXPECT_THAT(Scene.WCCP(id, 3), IsNear(Point3d{5, 4, -2.5}, 1e-5));

    EditPoints({3});
    KeyAt(InView, SDLK_n);
    EXPECT_EQ(Text("LocY:"), "4.000000");
    Fill("LocY:", "6");
    Fill("Wght:", "3");
    Press("OK");
    // The curve ends in its last control point whatever the weight, so the moved point can be read
    // off the end of the tessellation.
    EXPECT_THAT(Scene.WCTssPts(id).back(), IsNear(Point3d{5, 6, -2.5}, 1e-5));
    EXPECT_EQ(Scene.H(id, 3), 3);

    // Point 3 is still selected, so two points are now. With several points the location fields
    // hold an offset: x goes from 5 to 5 + 1 = 6, and the weight is refused with a message.
    EditPoints({0});
    KeyAt(InView, SDLK_n);
    Fill("LocX:", "1");
    Fill("Wght:", "2");
    testing::internal::CaptureStderr();
    Press("OK");
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Wght: 2 changes nothing: the weights of several points are left as they were.\n");
    EXPECT_THAT(Scene.WCCP(id, 0), IsNear(Point3d{6, -4, -2.5}, 1e-5));
    EXPECT_EQ(Scene.H(id, 0), 1);
    EXPECT_EQ(Scene.H(id, 3), 3);

    // Without this the earlier points would stay selected and the weight would be refused again.
    Scene.DeactivateAllv(id);
    EditPoints({2});
    const auto before = Shape(id);
    KeyAt(InView, SDLK_n);
    Fill("Wght:", "5");
    Press("OK");
    EXPECT_NE(Shape(id), before);
}

TEST_F(Popups, TypingGoesOnlyIntoTheFieldClickedLast) {
    Add(PrimitiveCurve);
    KeyAt(InView, SDLK_n);
    Press("LocX:");
    Press("LocY:");
    // The field keeps its text when clicked and typing goes on at its end: "0.000000" becomes
    // "0.0000007".
    Type("7");
    EXPECT_EQ(Text("LocX:"), "0.000000");
    EXPECT_EQ(Text("LocY:"), "0.0000007");
}

TEST_F(Popups, NumbersMayHaveExponentsAndThoseNotTypedInStayExact) {
    // In six decimals 3e-8 reads as 0.000000. Reading that text back would lose the value, so a
    // field that wasn't typed in must not be written. The same goes for the rotation, which is
    // compared exactly.
    const int id = Add(PrimitiveCurve, {0, 0, 3e-8});
    Scene.UpdateROT(id, 10, 89.9f, 0);
    const Matrix4 rotation = Scene.GetMRM(id);
    KeyAt(InView, SDLK_n);
    Fill("LocX:", "1e2");
    Fill("LocY:", "2.5e-1");
    Press("OK");
    EXPECT_EQ(Scene.GetCOR(id), (Point3d{100, 0.25, 3e-8f}));
    EXPECT_EQ(Scene.GetMRM(id), rotation);
}

TEST_F(Popups, AnEmptyFieldCountsAsZero) {
    const int id = Add(PrimitiveCurve, {5, 6, 7});
    KeyAt(InView, SDLK_n);
    Fill("LocX:", "");
    Press("OK");
    EXPECT_EQ(Scene.GetCOR(id), (Point3d{0, 6, 7}));
}

TEST_F(Popups, WhatIsNoNumberOrCantBeHeldKeepsItsValueAndSaysWhy) {
    const int id = Add(PrimitiveSurface, {5, 6, 7});
    Scene.UpdateROT(id, 0, 20, 0);
    // The inner lambda copies the index and the axis, because the parameters are gone by the time
    // a case calls it.
    const auto world = [&](int index, Axis axis) { return [=, this] { return Scene.CP(id, index, axis); }; };
    const struct {
        std::vector<int> Points;  ///< Selected in vertex-edit mode.
        SDLKey Key;
        const char* Field;
        std::function<double()> Value;
        const char*
            Other;  ///< A field typed in the same popup, which gets 0.5; with two points, they move by it.
        std::function<double()> OtherValue;
    } cases[] = {
        {{},
         SDLK_n,
         "LocX:",
         [&] { return Scene.GetCOR(id).x; },
         "LocY:",
         [&] { return Scene.GetCOR(id).y; }},
        {{},
         SDLK_n,
         "RotY:",
         [&] { return Scene.GetROT(id, AxisY); },
         "RotX:",
         [&] { return Scene.GetROT(id, AxisX); }},
        {{},
         SDLK_n,
         "SizZ:",
         [&] { return Scene.GetSIZ(id).z; },
         "SizX:",
         [&] { return Scene.GetSIZ(id).x; }},
        {{3}, SDLK_n, "LocZ:", world(3, AxisZ), "LocX:", world(3, AxisX)},
        {{3}, SDLK_n, "Wght:", [&] { return Scene.H(id, 3); }, "LocY:", world(3, AxisY)},
        {{3, 4}, SDLK_n, "LocX:", world(4, AxisX), "LocZ:", world(4, AxisZ)},
        {{},
         SDLK_k,
         "5:",
         [&] { return Scene.Knot(id, 4, DirU); },
         "6:",
         [&] { return Scene.Knot(id, 5, DirU); }},
    };
    const char *const Beyond = "is beyond what a float can hold", *const NoNumber = "is not a number";
    // A double can hold 1e39, but a float ends near 3.4e38, so the range check has to be made for
    // float.
    const std::pair<const char*, const char*> texts[] = {
        {"1e300", Beyond},       {"1e39", Beyond},  {"inf", Beyond},   {"-inf", Beyond},
        {"nan", "has no value"}, {"2a5", NoNumber}, {"abc", NoNumber}, {"5 x", NoNumber}};
    for (const auto& [points, key, field, value, other, otherValue] : cases) {
        for (const auto& [text, why] : texts) {
            SCOPED_TRACE(testing::Message() << text << " in " << field);
            Scene.Mode(ModeEdit, false);
            Scene.DeactivateAllv(id);
            if (!points.empty()) EditPoints(points);
            // For two points the other field is an offset, so the goal is read anew in every
            // round: each one moves them by a further 0.5. Otherwise the field sets the value to
            // 0.5 itself.
            const double before = value(), otherGoal = points.size() > 1 ? otherValue() + 0.5 : 0.5;
            KeyAt(InView, key);
            Fill(field, text);
            Fill(other, "0.5");
            testing::internal::CaptureStderr();
            Press(key == SDLK_k ? "Apply" : "OK");
            // The whole output is compared, so the good field beside the bad one must add no
            // message of its own. That field still takes effect.
            EXPECT_EQ(testing::internal::GetCapturedStderr(),
                      std::string(field) + " " + text + " " + why + ", and changes nothing.\n");
            Move(InView);
            EXPECT_EQ(PopupCount(), 0);
            EXPECT_NEAR(value(), before, 1e-5);
            EXPECT_NEAR(otherValue(), otherGoal, 1e-5);
        }
    }
}

TEST_F(Popups, LoftNeedsTwoPickedObjectsToOpenAndThreeToAct) {
    const int ids[] = {Add(PrimitiveCurve), Add(PrimitiveCurve, {0, 0, 1}), Add(PrimitiveCurve, {0, 0, 2})};
    Scene.DeactivateAllo();
    Scene.Active(ids[0], true);
    KeyAt(InView, SDLK_l, KMOD_LSHIFT);
    EXPECT_EQ(PopupCount(), 0);

    // Two active curves are enough to open the popup, but pressing its button makes nothing and
    // keeps the three objects.
    Scene.Active(ids[1], true);
    TurnTo(PageConstruction);
    Press("Loft");
    Press("Loft Surface");
    EXPECT_EQ(Scene.ObjNum(), 3);

    Scene.Active(ids[2], true);
    KeyAt(InView, SDLK_l, KMOD_LSHIFT);
    Fill("", "inf");
    Press("Loft Surface");
    EXPECT_EQ(Scene.ObjNum(), 3);

    KeyAt(InView, SDLK_l, KMOD_LSHIFT);
    // The degree loses its fraction: 1.9 counts as 1, which is order 2 across the curves. The
    // surface takes the place of the three curves, so one object is left.
    Fill("", "1.9");
    Press("Loft Surface");
    EXPECT_EQ(Scene.ObjNum(), 1);
    EXPECT_EQ(Orders(Scene.CurrentID), (GridSize{4, 2}));
}

TEST_F(Popups, ALoftOfADegreeBelowOneMakesNothingAndSaysWhy) {
    // With its fraction dropped 0.5 becomes 0, so it is refused like the others.
    for (const char* degree : {"0", "-1", "0.5", "-1e9"}) {
        SCOPED_TRACE(degree);
        Scene.Purge();
        for (int k = 0; k < 3; ++k) Add(PrimitiveCurve, {0, 0, double(k)});
        // Add leaves just the newest curve active, so they are all activated again for the loft.
        for (int id : Scene.GetIDS()) Scene.Active(id, true);
        KeyAt(InView, SDLK_l, KMOD_LSHIFT);
        Fill("", degree);
        testing::internal::CaptureStderr();
        Press("Loft Surface");
        EXPECT_THAT(testing::internal::GetCapturedStderr(),
                    testing::MatchesRegex("Nothing changed: [^\n]*\n"));
        EXPECT_EQ(Scene.ObjNum(), 3);
    }
}

TEST_F(Popups, NothingAsksForAnActThatWouldDoNothingButItSaysWhy) {
    struct Case {
        const char* What;
        std::function<void()> Build;
        SDLKey Key;
        int Modifiers;
    };
    std::vector<Case> cases = {
        {"x on a point inside the net", [&] { Add(PrimitiveSurface), EditPoints({5}); }, SDLK_x, KMOD_NONE},
        {"x on the only row of a net",
         [&] {
             // The four points are the net's one remaining row; deleting it would leave no net.
             Scene.Length(Add(PrimitiveSurface), DirU, 1), EditPoints({0, 1, 2, 3});
         },
         SDLK_x, KMOD_NONE},
        {"Ctrl+X with no object", [] {}, SDLK_x, KMOD_LCTRL},
        {"Shift+L with no curve", [] {}, SDLK_l, KMOD_LSHIFT},
        {"Shift+L with one curve", [&] { Add(PrimitiveCurve); }, SDLK_l, KMOD_LSHIFT},
        {"Shift+B with no flagged edge", [&] { Add(PrimitiveSurface); }, SDLK_b, KMOD_LSHIFT},
        {"Shift+B with one flagged edge",
         [&] {
             Add(PrimitiveSurface, {4, 0, 0});
             Scene.Edge(Add(PrimitiveSurface), EdgeLastRow, true);
         },
         SDLK_b, KMOD_LSHIFT},
        {"n on no selected point", [&] { Add(PrimitiveSurface), EditPoints({}); }, SDLK_n, KMOD_NONE},
    };
    const std::pair<SDLKey, int> forCurrent[] = {{SDLK_e, KMOD_NONE},   {SDLK_x, KMOD_NONE},
                                                 {SDLK_n, KMOD_NONE},   {SDLK_k, KMOD_NONE},
                                                 {SDLK_b, KMOD_LSHIFT}, {SDLK_r, KMOD_LSHIFT}};
    for (const auto& [key, modifiers] : forCurrent)
        cases.push_back({"a key for the current object with none",
                         [&] { Add(PrimitiveSurface), Scene.DeactivateAllo(); }, key, modifiers});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        // A case may have left edit mode on, and keys mean something else there, so both the
        // objects and the mode are reset before building.
        Scene.Purge();
        Scene.Mode(ModeEdit, false);
        c.Build();
        const std::vector<int> ids = Scene.GetIDS();
        const std::vector<Point3d> shape = ids.empty() ? std::vector<Point3d>{} : Shape(ids.front());
        testing::internal::CaptureStderr();
        KeyAt(InView, c.Key, c.Modifiers);
        EXPECT_THAT(testing::internal::GetCapturedStderr(),
                    testing::MatchesRegex("Nothing changed: [^\n]*\n"));
        EXPECT_EQ(PopupCount(), 0);
        EXPECT_EQ(Scene.GetIDS(), ids);
        // With no object there is no shape to ask for, and the comparison then holds by itself;
        // the ids above carry the check.
        EXPECT_EQ(ids.empty() ? shape : Shape(ids.front()), shape);
    }
    Scene.Mode(ModeEdit, false);
}

TEST_F(Popups, BlendTakesItsTwist) {
    Scene.Edge(Add(PrimitiveSurface, {4, 0, 0}), EdgeFirstRow, true);
    Scene.Edge(Add(PrimitiveSurface), EdgeLastRow, true);
    TurnTo(PageConstruction);
    Press("Blend");
    Press("");
    Press("Blend Surfaces");
    // With four points to a row, 31 is 4 * 7 + 3, the last point of row 7. It meets the surface at
    // x = 4, whose first edge is at 4 - 1.5 = 2.5. Column 3 of that edge has y = 1.5; the twist
    // reverses the edge and gives -1.5.
    EXPECT_THAT(Scene.CP(Scene.GetIDS().front(), 31), IsNear(Point3d{2.5, -1.5, 0}, 1e-6));
}

TEST_F(Popups, RebuildHasSlidersOnlyForWhatThereIs) {
    TurnTo(PageConstruction);
    Press("Rebuild");
    EXPECT_EQ(PopupCount(), 0);

    const int curve = Add(PrimitiveCurve);
    Press("Rebuild");
    // A curve gets one slider for the degree and one for the count. A surface gets two of each,
    // the degrees first, which is why its counts are sliders 2 and 3 below.
    ASSERT_EQ(Widgets(WidgetSlider).size(), 2u);
    Slide(0, 2);
    Slide(1, 7);
    Press("Universal");
    Press("Rebuild");
    EXPECT_EQ(Counts(curve), (GridSize{7, 1}));
    EXPECT_EQ(Orders(curve), (GridSize{3, 2}));

    const int surface = Add(PrimitiveSurface);
    KeyAt(InView, SDLK_r, KMOD_LSHIFT);
    Slide(2, 4);
    Slide(3, 6);
    Press("Rebuild");
    EXPECT_EQ(Counts(surface), (GridSize{4, 6}));
    // The degree sliders were not touched. In u the order can be no more than the 4 points there,
    // while 6 points in v leave room for order 5.
    EXPECT_EQ(Orders(surface), (GridSize{4, 5}));
}

TEST_F(Popups, TheKnotEditorStartsAtTheCornerOfAWindowTooSmallForIt) {
    Add(PrimitiveTube);
    Resize(200, 250);
    KeyAt({150, 100}, SDLK_k);
    EXPECT_EQ(Box(), (Rect{5, 5, 260, 300}));
}

TEST_F(Popups, TheKnotEditorScrollsAndWritesWhatItShows) {
    const int tube = Add(PrimitiveTube);
    KeyAt({20, 32}, SDLK_k);
    EXPECT_EQ(Box(), (Rect{5, 5, 260, 300}));
    // At most 11 knots in u show at a time; v has 2 points plus order 2, so 4 knots.
    EXPECT_EQ(Widgets(WidgetTextInput).size(), 11u + 4);
    const ShownWidget bar = Widgets(WidgetScrollBar).at(0);
    Drag({bar.Middle().X, bar.Box.Y + 30}, {bar.Middle().X, bar.Box.Bottom()});
    EXPECT_EQ(Text("15:"), "14.000000");

    const Point3d before = Scene.WCTssPts(tube)[800];
    Fill("8:", "7.5");
    // After scrolling, the fourth knot in u is out of sight, so "4:" finds the field for v. That
    // is why the u knot keeps its 3 and the v knot becomes 2.
    Fill("4:", "2");
    Press("Apply");
    EXPECT_EQ(Scene.Knot(tube, 7, DirU), 7.5);
    EXPECT_EQ(Scene.Knot(tube, 3, DirU), 3);
    EXPECT_EQ(Scene.Knot(tube, 3, DirV), 2);
    EXPECT_NE(Scene.WCTssPts(tube)[800], before);
}

TEST_F(Popups, TheKnotEditorWritesOnlyWhatWasTypedAndShowsHowNumbersStart) {
    const int curve = Add(PrimitiveCurve);
    // Shows as 0.000000, so it survives the two uses of "Apply" below only if untouched fields are
    // not written.
    Scene.Knot(curve, 3, DirU, 2e-8f);
    KeyAt(InView, SDLK_k);
    Fill("7:", "0.2e1");
    ASSERT_EQ(PopupCount(), 1) << "the e has been taken for a global key";
    // Opens a second editor over the first, which already holds a typed knot 7. The upper one
    // writes knot 8 and must not put its own older knot 7 back.
    Key(SDLK_k);
    const auto eighth = [&] {
        const Rect box = Find("8:").Box;
        return Screenshot().Crop(box.X, box.Y, 60, box.H);  // as far as "8:-125."
    };
    Fill("8:", "-125.5");
    const Picture typed = eighth();
    Press("Apply");
    ASSERT_EQ(PopupCount(), 1);
    EXPECT_EQ(Text("8:"), "-125.500000") << "the editor that lay under the other, too long to show whole";
    EXPECT_TRUE(eighth() == typed);
    Press("Apply");
    for (auto [index, knot] : {std::pair{3, 2e-8f}, {6, 2}, {7, -125.5}})
        EXPECT_EQ(Scene.Knot(curve, index, DirU), knot);
}

TEST_F(Popups, AKnotEditorComesBackFromUnderOthersAndKeepsToItsOwnFields) {
    const int curve = Add(PrimitiveCurve);
    KeyAt(InView, SDLK_k);
    Fill("8:", "4");
    const Picture editor = Screenshot().Crop(0, 30, 720, 320);
    Key(SDLK_k);
    Press("Apply");
    ASSERT_EQ(PopupCount(), 1);
    // The editor that was covered must return with the 4 typed into it, pixel for pixel.
    EXPECT_TRUE(Screenshot().Crop(0, 30, 720, 320) == editor);
    Press("Apply");
    EXPECT_EQ(Scene.Knot(curve, 7, DirU), 4);

    // Its knots no longer fit once a point has been taken away.
    EditPoints({0});
    KeyAt(InView, SDLK_k);
    Key(SDLK_x);
    Choose();
    // The editor was filled for four points and the curve now has three, so its knots must not be
    // written over the new ones.
    Press("Apply");
    EXPECT_EQ(Scene.Knot(curve, 3, DirU), 1);
}

TEST_F(Popups, ARenderShowsEveryPacketAndPrintsItsTimeOnce) {
    OpenRender();
    // The picture's 128 x 128 pixels plus a frame and a title, centred: 291 + 138 / 2 = 360 and
    // 176 + 188 / 2 = 270.
    EXPECT_EQ(Box(), (Rect{291, 176, 138, 188}));
    Move({0, 0});
    testing::internal::CaptureStdout();
    int passes = 0;
    while (Idle()) ++passes;
    EXPECT_THAT(testing::internal::GetCapturedStdout(), testing::MatchesRegex("time: [0-9]+\\.[0-9]{6}\n"));
    EXPECT_EQ(passes, 3);

    const Picture shown = Screenshot().Crop(296, 206, 128, 128);
    for (auto [x, y] : {std::pair{64, 10}, {50, 70}, {100, 100}}) {
        // The image is stored from the bottom row up with four bytes to a pixel, so screen row 10
        // is image row 117. The three places fall in both halves of the picture, and so show that
        // more than one packet was drawn.
        const std::uint8_t* traced = &Wm.Tracer->Image[4 * ((127 - y) * 128 + x)];
        EXPECT_EQ(shown.At(x, y), (Rgb{traced[0], traced[1], traced[2]}));
    }
    Press("Cancel Render");
    EXPECT_EQ(PopupCount(), 0);
}

TEST_F(Popups, ARenderCanBeCancelledInAnyWindow) {
    // In the last window the popup can't fit as a whole, yet its cancel button must still lie
    // inside and work.
    Wm.Tracer->Size(512, 512);
    // The picture shrinks to leave room for the title, where the window has it.
    for (auto [width, height, whole] : {std::tuple{640, 480, true}, {200, 700, true}, {90, 40, false}}) {
        Resize(width, height);
        Wm.CreateMenu(MenuRender);
        ASSERT_TRUE(PGUtils::BoxInside(Find("Cancel Render").Box, {0, 0, width, height}));
        EXPECT_EQ(PGUtils::BoxInside(Box(), {0, 0, width, height}), whole) << width << " x " << height;
        Press("Cancel Render");
        EXPECT_EQ(PopupCount(), 0);
    }
}

TEST_F(Popups, ARenderOutlastsAPopupOverItAndEndsWithItsOwn) {
    Add(PrimitiveCurve);
    OpenRender();
    KeyAt(InView, SDLK_k);
    EXPECT_TRUE(Idle());
    Press("Apply");
    // With a render running, q must open no second popup.
    Key(SDLK_q);
    EXPECT_EQ(PopupCount(), 1);
    Press("Cancel Render");
    EXPECT_FALSE(Idle());

    OpenRender();
    // Ctrl+Space resets the panes; the render has to stop along with its popup, or idle passes
    // would go on for a popup that is gone.
    Key(SDLK_SPACE, KMOD_LCTRL);
    EXPECT_FALSE(Idle());
}
