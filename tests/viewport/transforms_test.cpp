/*
 * Tests grabbing, rotating, sizing and duplicating with the pointer. Run starts a transform by its
 * key and moves the pointer, leaving the transform running; Confirm keeps the result and Escape
 * takes it back. Results are compared as world points with plain formulas applied to the shape as
 * it was before, so the expected points must be worked out before the transform starts. Later
 * tests interrupt a transform with other input, edits and views, to check that it neither jumps
 * nor restores the wrong state.
 */
#include "tests/viewport/view_fixture.h"

namespace {

constexpr std::array TransformKeys = {SDLK_g, SDLK_r, SDLK_s};

class Transforms : public ViewFixture {
protected:
    static constexpr Point3d Position{2, -1, 0};
    // For a grab the same two points mean a move of (-2, 4, 0).
    static constexpr Point3d Near{4, -1, 0},
        Above{2, 3, 0};  ///< From Position: a quarter turn, twice as far.

    /// Starts a transform and moves the pointer, by a detour that must leave no trace.
    void Run(SDLKey key, Pixel from, Pixel to, SDLKey held = SDLK_UNKNOWN, int modifiers = KMOD_NONE) {
        TypeAt(from, key);
        PressKey(held, modifiers);
        Move({from, {17, 333}, to});
        KeyTable::ReleaseAll();
    }
    void Run(SDLKey key) { Run(key, At(Near), At(Above)); }
    /// A left click, at which the window manager keeps a running transform before the view hears of it.
    void Confirm() {
        // Finishing comes first, as it does in the program. After that an Escape has nothing left
        // to take back.
        Scene.Transform.Finish();
        Click(SDL_BUTTON_LEFT, Middle);
    }
    /// As the window manager hands Escape to a running transform, wherever the pointer is.
    void Escape() { Scene.Transform.Cancel(); }

    std::vector<Point3d> Shape() const { return WorldPoints(ID); }

    /// The shape with `move` applied to the selected points, or in object mode to all.
    std::vector<Point3d> Moved(auto move) const {
        std::vector<Point3d> points = Shape();
        for (int i = 0; i < std::ssize(points); ++i)
            if (!Scene.Mode(ModeEdit) || Scene.CheckACTv(ID, i)) points[i] = move(points[i]);
        return points;
    }

    // Added while the fixture is built, so a test begins with this one surface in the scene,
    // selected and current.
    const int ID = Add(PrimitiveSurface, Position);
};

TEST_F(Transforms, KeysNeedACurrentObjectAndOnlyGrabAndRotateCapture) {
    EXPECT_EQ(Type(SDLK_g), ResponseCapture);
    EXPECT_EQ(Type(SDLK_r), ResponseCapture);
    // A size answers like a key that does nothing, although it has started; that leaves the rest
    // of the window usable while it runs.
    EXPECT_EQ(Type(SDLK_s), ResponseNone);
    Confirm();
    Scene.CurrentID = 0;
    for (SDLKey key : {SDLK_g, SDLK_r, SDLK_s, SDLK_d}) EXPECT_EQ(Type(key, KMOD_LSHIFT), ResponseNone);
    // False means that no transform is running, so none of the keys started one without a current
    // object. The count of 1 shows that nothing was duplicated either.
    EXPECT_FALSE(View.Passive(1, 1));
    EXPECT_EQ(Scene.ObjNum(), 1);
}

TEST_F(Transforms, AGrabFollowsThePointerInEveryViewUntilTheLeftPress) {
    // The pointer makes the same motion in the window, 2 units left and 4 up. What differs is
    // which world axes the view shows to the right and upwards: x and y, x and z, then y and z.
    // The last key keeps the direction of the view before it.
    const std::pair<SDLKey, Point3d> views[] = {
        {SDLK_KP7, {-2, 4, 0}}, {SDLK_KP1, {-2, 0, 4}}, {SDLK_KP3, {0, -2, 4}}, {SDLK_KP5, {0, -2, 4}}};
    View.Pan = {5, 6, 7};
    for (const auto& [view, move] : views) {
        const Point3d expected = Scene.GetCOR(ID) + move;
        Type(view);
        Run(SDLK_g);
        // Letting the button go must not end the grab; the press in Confirm does.
        Release(SDL_BUTTON_LEFT, Middle);
        EXPECT_TRUE(Scene.Mode(ModeGrab));
        Confirm();
        EXPECT_FALSE(View.Passive(0, 0));
        EXPECT_THAT(Scene.GetCOR(ID), IsNear(expected, Exact));
    }
}

TEST_F(Transforms, AGrabSnapsToUnitsOrTenths) {
    // Ctrl snaps to whole units, so (-0.35, 1.6) becomes (0, 2). With Shift as well it snaps to
    // tenths, giving (-0.3, 1.6), and Shift alone doesn't snap. The cases deliver the keys by way
    // of the held key, the modifiers or one of each.
    const struct {
        SDLKey Held;
        int Modifiers;
        Point3d Move;
    } cases[] = {{SDLK_LSHIFT, KMOD_LSHIFT, {-0.35, 1.6, 0}},
                 {SDLK_RCTRL, KMOD_NONE, {0, 2, 0}},
                 {SDLK_UNKNOWN, KMOD_LCTRL, {0, 2, 0}},
                 {SDLK_LSHIFT, KMOD_LCTRL, {-0.3, 1.6, 0}},
                 {SDLK_LCTRL, KMOD_RSHIFT, {-0.3, 1.6, 0}}};
    for (const auto& [held, modifiers, move] : cases) {
        Run(SDLK_g, Middle, At({-0.35, 1.6, 0}), held, modifiers);
        EXPECT_THAT(Scene.GetCOR(ID), IsNear(Position + move, Exact)) << held << ", " << modifiers;
        Escape();
    }
}

TEST_F(Transforms, AVertexGrabMovesTheSelectedPointsOfATurnedAndScaledObject) {
    Scene.UpdateROT(ID, 20, 30, 40);
    // Unequal factors, one of them negative, make a mistake in converting the world move to the
    // object's own axes visible.
    Scene.UpdateSIZ(ID, 2, 0.5f, -3);
    Edit({0, 6});
    const auto expected = Moved([](Point3d p) { return p + Above - Near; });
    Run(SDLK_g);
    EXPECT_THAT(Shape(), SameShapeAs(expected, Exact));
    // Moving points must not be done by moving the object, so its position has to stay exactly the
    // same.
    EXPECT_EQ(Scene.GetCOR(ID), Position);
}

TEST_F(Transforms, ARotateTurnsTheObjectAboutTheLineOfSight) {
    Scene.UpdateROT(ID, 20, 30, 40);
    Type(SDLK_KP1);  // x to the right and z up, so the object is seen at (2, 0)
    Type(SDLK_KP5);
    // A quarter turn as seen from the front: the offset in x becomes an offset in z, the offset in
    // z becomes its negative in x, and y, along the line of sight, is kept.
    const auto expected = Moved([](Point3d p) { return Point3d{2 - p.z, p.y, p.x - 2}; });
    // The lever from (2, 0) shrinks from 3 units to 1 while it turns. A rotation must heed its
    // direction and not its length.
    Run(SDLK_r, At({5, 0, 0}), At({2, 1, 0}));
    EXPECT_THAT(Shape(), SameShapeAs(expected, Exact));
}

TEST_F(Transforms, VerticesRotateAndSizeAboutTheMiddleOfTheSelection) {
    Edit({0, 1, 12});  // (0.5, -2.5), (0.5, -1.5) and (3.5, -2.5) in the world
    // The middle of the range of the points, not their mean: x is halfway between 0.5 and 3.5,
    // whereas the mean would be 1.5.
    constexpr Point3d Center{2, -2, 0};
    const auto sized = Moved([&](Point3d p) { return Center + 3 * (p - Center); });
    // The lever grows from 1 to 3 units, hence the factor of 3. That it also turns by a quarter
    // must not matter to a size.
    Run(SDLK_s, At({3, -2, 0}), At({2, -5, 0}));
    EXPECT_THAT(Shape(), SameShapeAs(sized, Exact));
    Escape();

    Scene.UpdateROT(ID, 0, 0, 90);  // which takes their middle to (3, -1)
    const auto turned = Moved([](Point3d p) { return Point3d{3 + (p.y + 1), -1 - (p.x - 3), p.z}; });
    // From the right of the centre to below it is a quarter turn clockwise, so an offset (x, y)
    // becomes (y, -x).
    Run(SDLK_r, At({5, -1, 0}), At({3, -7, 0}));
    EXPECT_THAT(Shape(), SameShapeAs(turned, Exact));
}

TEST_F(Transforms, VerticesOfATurnedAndScaledObjectTurnAndSizeWhereTheyAreSeen) {
    // The centre is the local point (-1.5, 0) scaled, then turned, then moved by Position. In the
    // last case 2 makes it (-3, 0), the turn (0, -3), and adding (2, -1) gives (2, -4).
    const struct {
        Point3d Angles, Scale, Center;
    } cases[] = {{{0, 0, 0}, {2.5, 2.5, 2.5}, {-1.75, -1, 0}},
                 {{0, 0, 180}, {1, 1, 1}, {3.5, -1, 0}},
                 {{0, 0, 90}, {2, 0.5, -3}, {2, -4, 0}}};
    Edit({0, 1, 2, 3});  // the first row, whose middle is at local (-1.5, 0)
    for (const auto& [angles, scale, center] : cases) {
        Scene.UpdateROT(ID, angles.x, angles.y, angles.z);
        Scene.UpdateSIZ(ID, scale.x, scale.y, scale.z);
        const Point3d c = center;
        // Worked out after the object has been turned and scaled and before either key is run,
        // since Moved reads the current shape.
        const std::pair<SDLKey, std::vector<Point3d>> results[] = {
            {SDLK_r, Moved([&](Point3d p) {
                 return c + Cross({0, 0, 1}, p - c);
             })},
            {SDLK_s, Moved([&](Point3d p) { return c + 2 * (p - c); })}};
        for (const auto& [key, expected] : results) {
            // The motion is a quarter turn with the lever going from 2 to 4 units, so it serves
            // both keys: 90 degrees for a rotate, a factor of 2 for a size.
            Run(key, At(c + Point3d{2, 0, 0}), At(c + Point3d{0, 4, 0}));
            EXPECT_THAT(Shape(), SameShapeAs(expected, Exact)) << char(key) << " about " << c;
            Escape();
        }
    }
}

TEST_F(Transforms, RotateAndSizeSnapWhileCtrlIsHeldWhateverCameBetween) {
    const Pixel pivot = At(Position), from{pivot.X + 100, pivot.Y};
    const struct {
        Pixel Offset;  ///< From the pivot, where the start is 100 pixels to the right.
        // A snap cuts down to the step below instead of rounding to the nearest. The offset (133,
        // -35) is about 14.7 degrees and 1.375 times as far, which become 10 and 1.3; (132, -99)
        // is 36.9 degrees and 1.65, which become 35 and 1.6.
        double SnappedDegrees, SnappedFactor;
    } steps[] = {{{133, -35}, 10, 1.3}, {{0, 70}, -90, 0.7}, {{132, -99}, 35, 1.6}};
    // Lets go of its own key alone, unlike Run, so a Ctrl that was pressed before stays down.
    const auto start = [&](SDLKey key) {
        HoldKey(key);
        View.Key(from.X, from.Y);
        ReleaseKey(key);
    };
    // What counts is whether Ctrl is down when the pointer moves, not when the transform started:
    // Ctrl released in between means no snapping, and other keys tapped in between must not hide
    // it.
    const struct {
        const char* Name;
        std::function<void(SDLKey)> Keys;
        bool Snaps;
    } roads[] = {
        {"Ctrl, then the key", [&](SDLKey key) { HoldKey(SDLK_LCTRL), start(key); }, true},
        {"the key, then Ctrl", [&](SDLKey key) { start(key), HoldKey(SDLK_RCTRL); }, true},
        {"Ctrl, the key, and another key tapped",
         [&](SDLKey key) { HoldKey(SDLK_LCTRL), start(key), HoldKey(SDLK_z), ReleaseKey(); }, true},
        {"Ctrl, the key, and Shift tapped",
         [&](SDLKey key) { HoldKey(SDLK_LCTRL), start(key), HoldKey(SDLK_LSHIFT), ReleaseKey(); }, true},
        {"Ctrl let go", [&](SDLKey key) { HoldKey(SDLK_LCTRL), start(key), ReleaseKey(SDLK_LCTRL); }, false},
        {"the key alone", start, false},
    };
    Scene.UpdateSIZ(ID, 1, 2, 3);
    for (const auto& [name, keys, snaps] : roads) {
        for (const auto& [offset, snappedDegrees, snappedFactor] : steps) {
            SCOPED_TRACE(testing::Message() << name << ", to " << offset.X << ", " << offset.Y);
            const Pixel to{pivot.X + offset.X, pivot.Y + offset.Y};
            // Window y grows downwards, so it is negated to get the angle in the scene.
            const double degrees = snaps ? snappedDegrees
                                         : std::atan2(-offset.Y, offset.X) * 180 / std::numbers::pi,
                         factor = snaps ? snappedFactor : std::hypot(offset.X, offset.Y) / 100;
            for (SDLKey key : {SDLK_r, SDLK_s}) {
                KeyTable::ReleaseAll();
                Pointer = from;
                keys(key);
                Move({from, {17, 333}, to});
                if (key == SDLK_r)
                    EXPECT_NEAR(Scene.GetROT(ID, AxisZ), degrees, 1e-4);
                else
                    EXPECT_THAT(Scene.GetSIZ(ID), IsNear(factor * Point3d{1, 2, 3}, Exact));
                Escape();
            }
        }
    }
}

TEST_F(Transforms, AReleaseEndsARotateWithTheShadingUpToDate) {
    const int other = Scene.CreatePrimitive(PrimitiveTorus);
    Scene.COR(other, {-8, 0, 0});
    Type(SDLK_z);
    Type(SDLK_KP2);
    Show(View);
    Run(SDLK_r);
    // The click lands on the other object's ring, so it picks that object and its release ends the
    // rotate as well.
    Click(SDL_BUTTON_RIGHT, At({-5, 0, 0}));
    ASSERT_EQ(Scene.CurrentID, other);
    EXPECT_FALSE(View.Passive(0, 0));
    Type(SDLK_KP1);  // the light is at the eye, so a turn about the line of sight shows only from elsewhere
    const Picture shown = Show(View);
    // Recalculating must change nothing in the picture. If the rotate had ended with the shading
    // of an earlier step, the two would differ.
    Scene.ReCalcTssPts(ID);
    EXPECT_TRUE(Show(View) == shown);
}

TEST_F(Transforms, ADuplicateIsTheOnlySelectionAndFollowsThePointer) {
    EXPECT_EQ(TypeAt(At(Near), SDLK_d, KMOD_LSHIFT), ResponseNone);
    Move({At(Near), At(Above)});
    EXPECT_THAT(Scene.GetCOR(Scene.CurrentID), IsNear(Position + Above - Near, Exact));
    EXPECT_TRUE(Scene.Active(Scene.CurrentID));
    EXPECT_FALSE(Scene.Active(ID));
    // Takes back the grab and not the duplication: the copy remains, lying exactly on the
    // original.
    Escape();
    EXPECT_EQ(Scene.ObjNum(), 2);
    EXPECT_EQ(WorldPoints(Scene.CurrentID), Shape());
}

TEST_F(Transforms, StepsThatHaveNoAnswerChangeNothing) {
    const auto before = Shape();
    for (SDLKey key : {SDLK_r, SDLK_s}) {
        // The pointer starts on the pivot, where the lever has no length and so gives neither an
        // angle nor a factor to compare with.
        Run(key, At(Position), At(Above));
        Confirm();
        TypeAt(At(Near), key);
        // Here the pointer ends on the pivot. A size must not collapse the object to a point, and
        // a rotate has no direction to turn to.
        Move({At(Near), At(Position)});
        Confirm();
    }
    EXPECT_THAT(Shape(), SameShapeAs(before, Exact));
}

TEST_F(Transforms, PointsOfAFlatObjectMoveOnlyInItsPlaneHoweverTheyAreMoved) {
    // Turned a quarter about z and flattened along its own y, the object lies in the world's plane x = 2.
    Scene.UpdateROT(ID, 0, 0, 90);
    Scene.UpdateSIZ(ID, 1, 0, 1);
    Edit({0, 5});
    // The object's flat axis points along world x, so the x part of the move, -2, can't be reached
    // by any local coordinate. The rest, (0, 4, 0), has to survive, although a scale of 0 has no
    // inverse.
    constexpr Point3d Way = Above - Near, InPlane{0, Way.y, Way.z};
    const auto expected = Moved([](Point3d p) { return p + InPlane; });
    const auto before = Shape();
    // Escape takes back the grab as the window manager does; the others are edits, which it leaves alone.
    const auto putBack = [&] {
        for (int i : {0, 5}) Scene.CP(ID, i, before[i].x, before[i].y, before[i].z);
    };
    // Three roads to the same change: a running grab, an offset for the selected points, and a new
    // place for each point. They must agree on what happens to the part that leaves the plane.
    const struct {
        const char* Name;
        std::function<void()> Move, Undo;
    } moves[] = {{"grab", [&] { Run(SDLK_g); }, [&] { Escape(); }},
                 {"offset", [&] { Scene.CPDelta(ID, Way.x, Way.y, Way.z); }, putBack},
                 {"place",
                  [&] {
                      for (int i : {0, 5}) {
                          const Point3d to = before[i] + Way;
                          Scene.CP(ID, i, to.x, to.y, to.z);
                      }
                  },
                  putBack}};
    for (const auto& [name, move, undo] : moves) {
        move();
        EXPECT_THAT(Shape(), SameShapeAs(expected, Exact)) << name;
        undo();
        EXPECT_THAT(Shape(), SameShapeAs(before, Exact)) << name;
    }
}

TEST_F(Transforms, AnAreaOfNoSizeChangesNothing) {
    const auto before = Shape();
    // No width, no height and a negative height. Such areas allow no conversion from pixels to
    // scene units, so keys, clicks, pans and drags must have no effect, and drawing must raise no
    // GL error.
    for (ViewportRect area : {ViewportRect{5, 5, 0, 100}, {5, 5, 100, 0}, {5, 5, 100, -4}}) {
        View.Viewport = area;
        View.Draw();
        for (SDLKey key : TransformKeys) Run(key);
        Click(SDL_BUTTON_RIGHT, {0, 0});
        PanDrag({0, 0}, Middle);
        Drag(SDL_BUTTON_MIDDLE, {0, 0}, Middle);
    }
    // Compared exactly, because even a tiny change would mean that something was computed from the
    // area.
    EXPECT_EQ(Shape(), before);
    EXPECT_EQ(View.Pan, Point3d{});
    EXPECT_EQ(View.ViewMatrix, VertexOps::IdentMatrix());
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST_F(Transforms, EscapeBringsEverythingBackWhateverCameBetween) {
    Scene.Edge(ID, EdgeLastRow, true);
    // Each of these comes between the steps of a transform, and some of them would by themselves
    // change the mode, the selection or the view.
    const std::pair<const char*, std::function<void(SDLKey)>> interruptions[] = {
        {"nothing", [](SDLKey) {}},
        {"the key repeats", [&](SDLKey key) { Type(key); }},
        {"Tab", [&](SDLKey) { Type(SDLK_TAB); }},
        {"a", [&](SDLKey) { Type(SDLK_a); }},
        {"a button goes down", [&](SDLKey) { Press(SDL_BUTTON_MIDDLE, Middle); }},
        {"the pan button", [&](SDLKey) { View.MouseTranslate(1, 1, /*start=*/true); }},
    };
    for (bool edit : {false, true}) {
        if (edit) Edit({0, 5, 7});
        const auto before = Shape();
        const Picture picture = Show(View);
        for (SDLKey key : TransformKeys) {
            for (const auto& [name, interrupt] : interruptions) {
                SCOPED_TRACE(testing::Message() << char(key) << ", " << name << (edit ? ", editing" : ""));
                Run(key);
                interrupt(key);
                Move({Middle, {30, 40}});
                // Makes sure that the transform did show. Otherwise the comparison after Escape
                // would succeed without proving anything.
                ASSERT_FALSE(Show(View) == picture);
                Escape();
                // Exact equality demands that the saved points are put back. Undoing by an
                // opposite motion would leave rounding errors.
                EXPECT_EQ(Shape(), before);
                EXPECT_TRUE(Show(View) == picture);
            }
        }
    }
}

TEST_F(Transforms, APanDuringAGrabNeitherJoltsNorEndsIt) {
    Run(SDLK_g);
    const auto grabbed = Shape();
    PanDrag(At(Above), Middle);
    EXPECT_FALSE(View.Dragging());
    // The pan took the pointer from Above to Middle. A step at Middle must keep the grab running
    // without adding that distance to it.
    EXPECT_TRUE(View.Passive(Middle.X, Middle.Y));
    EXPECT_THAT(Shape(), SameShapeAs(grabbed, Exact));
    Escape();
    EXPECT_EQ(Scene.GetCOR(ID), Position);
}

TEST_F(Transforms, AChangeOfTheCameraDoesNotJoltTheObject) {
    for (SDLKey key : TransformKeys) {
        for (SDLKey camera : {SDLK_c, SDLK_KP_PLUS, SDLK_KP4}) {
            Type(SDLK_KP9);
            const auto before = Shape();
            Run(key);
            const auto moved = Shape();
            Type(camera);
            // The pointer is at the same pixel as before, but after the change of camera that
            // pixel stands for another place. The step has to go on from there instead of
            // measuring from the old start.
            Move({At(Above)});
            EXPECT_THAT(Shape(), SameShapeAs(moved, Exact)) << char(key) << ", " << camera;
            Escape();
            EXPECT_EQ(Shape(), before);
        }
    }
}

TEST_F(Transforms, EscapeUndoesNothingThatCameBeforeTheRunningTransform) {
    const std::pair<const char*, std::function<void()>> beforeEscape[] = {
        {"a click", [&] { Confirm(); }},
        {"a band", [&] { Type(SDLK_b); }},
        {"a pan",
         [&] {
             PanDrag(Middle, {0, 0});
         }},
        {"a grab that hasn't moved", [&] { Type(SDLK_g); }},
        {"a grab that has", [&] { Run(SDLK_g); }},
        {"a size", [&] { Run(SDLK_s); }},
    };
    for (const auto& [name, act] : beforeEscape) {
        Run(SDLK_r);
        const auto rotated = Shape();
        // Each action ends the rotate and some start a new transform. Escape may take back just
        // that new one, so the rotated shape is what must remain.
        act();
        Escape();
        EXPECT_EQ(Shape(), rotated) << name;
    }
}

TEST_F(Transforms, EscapeKeepsAnExtrusionAndUndoesOnlyItsGrab) {
    Edit({0, 1, 2, 3});
    Run(SDLK_g);
    Confirm();
    for (bool moves : {false, true}) {
        ASSERT_TRUE(Scene.Extrude(ID));
        // No starting pixel is given, so the first place the pointer reaches has to become the
        // start.
        Scene.Transform.Start(ModeGrab, std::nullopt);
        // Taken after the extrusion, so both lists hold the new points, and the pull applies to
        // those selected now.
        const auto extruded = Shape(), pulled = Moved([](Point3d p) { return p + Above - Near; });
        if (moves) {
            Move({At(Near), At(Above)});
            EXPECT_THAT(Shape(), SameShapeAs(pulled, Exact));
        }
        // On the first pass the pointer hasn't moved at all, and Escape must still keep the
        // extruded points.
        Escape();
        EXPECT_EQ(Shape(), extruded);
    }
}

// A size doesn't capture the input, so every pane and popup can be used in the middle of it.
TEST_F(Transforms, EditsFromOutsideSurviveTheNextStepAndEscape) {
    Edit({0, 5, 15});
    const std::pair<const char*, std::function<void()>> edits[] = {
        {"mirror", [&] { Scene.MirrorObject(ID, AxisZ); }},
        {"subdivide", [&] { Scene.Subdivide(ID); }},
        {"new object", [&] { Add(PrimitiveTorus); }},
    };
    for (const auto& [name, edit] : edits) {
        for (bool steps : {false, true}) {
            Run(SDLK_s);
            edit();
            // The state that has to last is the one after the edit. The current object is recorded
            // too, because adding an object makes another one current.
            const auto edited = Shape(), current = WorldPoints(Scene.CurrentID);
            // The running size holds points from before the edit. Applying them now could undo it,
            // or after a subdivision put them on the wrong points.
            if (steps) Move({{5, 5}, {90, 90}});
            Escape();
            EXPECT_EQ(Shape(), edited) << name;
            EXPECT_EQ(WorldPoints(Scene.CurrentID), current) << name;
        }
    }

    Run(SDLK_s);
    const int loaded = Scene.CreatePrimitive(PrimitiveCurve);
    // Escape must not go back to a scene from before the object existed.
    Escape();
    EXPECT_TRUE(Scene.Exists(loaded));
}

TEST_F(Transforms, StepsTakenInAnotherViewMeasureInTheViewWhereTheTransformBegan) {
    // Left of the view, a narrow one that shows the scene from the front.
    ModelView beside(&Scene);
    Open(beside);
    beside.Reshape(Area.X, Area.H);
    beside.Viewport = {0, Area.Y, Area.X, Area.H};
    // The key turns the fixture's view to the front, and the swap hands that matrix to the narrow
    // view and gives the fixture's view its former one. The two then show the scene from different
    // directions, so measuring in the wrong one shows.
    Type(SDLK_KP1);
    std::swap(View.ViewMatrix, beside.ViewMatrix);

    // Where the view would show this point, the pointer is over the one beside it.
    constexpr Point3d Far{-14, 9, 0}, Lever = Far - Position;
    ASSERT_LT(At(Far).X, 0);
    // The lever goes from (2, 0) to (-16, 10), which is a turn of about 148 degrees and a factor
    // of about 9.4.
    const double turn = std::atan2(Lever.y, Lever.x), scale = Norm(Lever) / Norm(Near - Position);
    const std::pair<SDLKey, std::function<Point3d(Point3d)>> cases[] = {
        {SDLK_g, [&](Point3d p) { return p + Far - Near; }},
        {SDLK_d, [&](Point3d p) { return p + Far - Near; }},
        {SDLK_r,
         [&](Point3d p) {
             const Point3d d = p - Position;
             return Position + Point3d{d.x * std::cos(turn) - d.y * std::sin(turn),
                                       d.x * std::sin(turn) + d.y * std::cos(turn), d.z};
         }},
        {SDLK_s, [&](Point3d p) { return Position + scale * (p - Position); }},
    };
    for (const auto& [key, move] : cases) {
        SCOPED_TRACE(char(key));
        const auto expected = Moved(move);
        TypeAt(At(Near), key, key == SDLK_d ? KMOD_LSHIFT : KMOD_NONE);
        // This step is taken in the first view, so the start is known there before the pointer
        // goes to the other.
        Move({At(Near)});
        // The narrow view begins at the window's left border and the first view at Area.X, so
        // adding Area.X turns a pixel of one into a pixel of the other.
        beside.Passive(At(Far).X + Area.X, At(Far).Y);
        EXPECT_THAT(WorldPoints(Scene.CurrentID), SameShapeAs(expected, Exact));
        Escape();
        // A duplicate has become the current object and stays in the scene, so the next case needs
        // the original made current again.
        Scene.CurrentID = ID;
    }
}

// The view that a transform began in is gone once the panes are laid out anew, wherever the new views lie.
TEST_F(Transforms, ATransformTakesHoldAnewInAViewOfANewLayout) {
    constexpr ViewportRect Beside{0, Area.Y, Area.X, Area.H};
    for (bool inItsPlace : {true, false}) {
        for (SDLKey key : {SDLK_g, SDLK_r, SDLK_s, SDLK_d}) {
            SCOPED_TRACE(testing::Message() << char(key) << (inItsPlace ? " in its place" : " beside it"));
            ModelView made(&Scene);
            Open(made, /*layout=*/2);
            // Gives the new view a different centre, so that a start carried over from the old
            // view would show up as a jump.
            made.Pan = {3, 3, 3};
            if (!inItsPlace) {
                made.Reshape(Beside.W, Beside.H);
                made.Viewport = Beside;
            }
            TypeAt(At(Near), key, key == SDLK_d ? KMOD_LSHIFT : KMOD_NONE);
            Move({At(Above)});
            const auto reached = WorldPoints(Scene.CurrentID);
            // The first step in the new view just sets a new start there, so the points must stay
            // where the old view left them.
            made.Passive(10, 200);
            EXPECT_THAT(WorldPoints(Scene.CurrentID), SameShapeAs(reached, Exact));
            // A pixel of the new view is a twentieth of a unit at the depth of the view centre, and the lever
            // of a turn or a size is some hundred pixels long.
            made.Passive(11, 200);
            EXPECT_THAT(WorldPoints(Scene.CurrentID), SameShapeAs(reached, 0.2));
            // The object must still follow the pointer. Without this check, a transform that had
            // simply stopped would pass.
            EXPECT_THAT(WorldPoints(Scene.CurrentID), testing::Not(SameShapeAs(reached, Exact)));
            Escape();
            Scene.CurrentID = ID;
        }
    }
}

}  // namespace
