/*
 * Tests how clicks and rubber bands select objects, control points and boundary edges. Places are
 * given in scene units and turned into pixels by At, then sent to the view as mouse and key
 * events. The outcome is read back from the scene as lists of object ids or point indexes. Whether
 * objects or points are picked depends on the scene's edit mode, and points are picked on the
 * current object, so tests set both before they click.
 */
#include "tests/viewport/view_fixture.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Picking : public ViewFixture {
protected:
    std::vector<int> SelectedObjects() const {
        std::vector<int> ids = Scene.GetIDS();
        std::erase_if(ids, [&](int id) { return !Scene.Active(id); });
        // Sorted, so that expectations don't depend on the order in which the scene lists its
        // objects.
        std::ranges::sort(ids);
        return ids;
    }

    std::vector<int> SelectedPoints(int id) const {
        std::vector<int> indexes;
        for (int i = 0; i < std::ssize(WorldPoints(id)); ++i)
            if (Scene.CheckACTv(id, i)) indexes.push_back(i);
        return indexes;
    }

    /// A surface whose control points lie farther apart than a click reaches: (i, j) at 3i - 4.5, 3j - 4.5.
    int AddWideSurface() {
        // Points are numbered 4i + j, so the one at (1.5, -4.5), with i = 2 and j = 0, is number
        // 8.
        const int id = Add(PrimitiveSurface);
        Scene.UpdateSIZ(id, 3, 3, 0.01f);
        return id;
    }

    void Pick(Point3d p) { Click(SDL_BUTTON_RIGHT, At(p)); }

    // Leaves the band finished, with both corners given by the drag. In the tests below the left
    // button adds what the band encloses and the middle button removes it.
    void Band(int button, Point3d from, Point3d to) {
        Type(SDLK_b);
        Move({Middle, At(from)});
        Drag(button, At(from), At(to));
    }
};

TEST_F(Picking, AClickPicksAnObjectAndShiftAddsOne) {
    const int left = Add(PrimitiveSurface, {-6, 4, 0}), right = Add(PrimitiveCircle, {6, -4, 0});
    Type(SDLK_z);
    // Nothing lies here. Both objects are still selected from being added, and a click on empty
    // space must leave that as it is.
    Pick({-6, -4, 0});
    EXPECT_THAT(SelectedObjects(), ElementsAre(left, right));

    Pick({-5, 4, 0});
    EXPECT_THAT(SelectedObjects(), ElementsAre(left));
    EXPECT_EQ(Scene.CurrentID, left);

    // The key stays down during the next click, which therefore adds to the selection instead of
    // replacing it.
    PressKey(SDLK_RSHIFT);
    Pick({7, -4, 0});
    EXPECT_THAT(SelectedObjects(), ElementsAre(left, right));
    EXPECT_EQ(Scene.CurrentID, right);
    EXPECT_EQ(Scene.SelectionTotal(), 2);
}

TEST_F(Picking, TheNearestWinsAndOfEqualsTheFirstDrawn) {
    // The orthographic depth range has its middle at the eye, so the depths here straddle the sign bit.
    Type(SDLK_KP5);
    Add(PrimitiveSurface, {0, 0, -5});
    Add(PrimitiveSurface, {0, 0, 30});
    // Two surfaces share the place nearest the eye, and the one added later must win. The surface
    // added last lies farther back at z = 5, so being the newest is not enough by itself.
    const int nearAndNewer = Add(PrimitiveSurface, {0, 0, 30});
    Add(PrimitiveSurface, {0, 0, 5});
    Pick({});
    EXPECT_THAT(SelectedObjects(), ElementsAre(nearAndNewer));
}

TEST_F(Picking, AClickPicksAControlPointOfTheCurrentObjectOnly) {
    // One sphere older and one newer than the surface are centred on its point 8, so a pick that
    // looked beyond the current object would be tempted either way.
    const int older = Add(PrimitiveSphere, {1.5, -4.5, 0}), id = AddWideSurface();
    Add(PrimitiveSphere, {1.5, -4.5, 0});
    Scene.CurrentID = id;

    // Shift counts whether it is seen as the held key or as a modifier. When both report it, point
    // 8 must still be toggled once, since a second toggle would bring it back.
    const struct {
        SDLKey Key;
        int Modifiers;
        std::vector<int> Before, After;
    } cases[] = {
        {SDLK_UNKNOWN, KMOD_NONE, {1}, {8}},      {SDLK_LSHIFT, KMOD_NONE, {1}, {1, 8}},
        {SDLK_LSHIFT, KMOD_NONE, {1, 8}, {1}},    {SDLK_LSHIFT, KMOD_LSHIFT, {1, 8}, {1}},
        {SDLK_UNKNOWN, KMOD_LSHIFT, {1}, {1, 8}},  // another key pressed since Shift went down
        {SDLK_UNKNOWN, KMOD_LSHIFT, {1, 8}, {1}},
    };
    for (const auto& [key, modifiers, before, after] : cases) {
        Edit(before);
        PressKey(key, modifiers);
        Pick({1.5, -4.5, 0});
        EXPECT_EQ(SelectedPoints(id), after) << key << ", " << modifiers;
    }
    EXPECT_EQ(Scene.CurrentID, id);
    EXPECT_THAT(SelectedPoints(older), IsEmpty());
}

TEST_F(Picking, CtrlClickTogglesTheEdgeUnderThePointer) {
    Add(PrimitiveCurve, {0, 8, 0});
    const int id = AddWideSurface();
    PressKey(SDLK_LCTRL);
    // Indexed by BoundaryEdge, so the order of these points has to follow the values of the
    // enumeration.
    const std::array<Point3d, 4> middles = {{{0, -4.5, 0}, {-4.5, 0, 0}, {0, 4.5, 0}, {4.5, 0, 0}}};
    for (BoundaryEdge edge : BoundaryEdges) {
        // For one of the edges the click is made in edit mode with the curve current. The edge of
        // the surface must toggle all the same, so neither the mode nor the current object may
        // matter.
        Scene.Mode(ModeEdit, edge == EdgeLastRow);
        Scene.CurrentID = edge == EdgeLastRow ? 1 : id;  // a curve has fewer points than edges have names
        // The first click sets the flag and the second clears it, while the other edges stay
        // unflagged throughout.
        for (bool flagged : {true, false}) {
            Pick(middles[edge]);
            for (BoundaryEdge any : BoundaryEdges) EXPECT_EQ(Scene.Edge(id, any), flagged && any == edge);
        }
    }
}

TEST_F(Picking, ABandAddsOrRemovesPointsWhicheverWayItIsDragged) {
    Add(PrimitiveSphere);
    const int id = AddWideSurface();
    // The four combinations drag between the same corners in the four diagonal directions, so the
    // band has to put its corners in order itself.
    for (auto [x0, x1] : {std::pair{0.0, 6.0}, {6.0, 0.0}}) {
        for (auto [y0, y1] : {std::pair{-6.0, 0.0}, {0.0, -6.0}}) {
            Edit({3});
            // The band spans x from 0 to 6 and y from -6 to 0. That takes in the points at x = 1.5
            // and 4.5 with y = -4.5 and -1.5, numbers 8, 9, 12 and 13; point 3 was selected before
            // and stays.
            Band(SDL_BUTTON_LEFT, {x0, y0, 0}, {x1, y1, 0});
            EXPECT_THAT(SelectedPoints(id), ElementsAre(3, 8, 9, 12, 13));
            // Moved 3 to the right, the band now encloses just the points at x = 4.5, so 12 and 13
            // are removed.
            Band(SDL_BUTTON_MIDDLE, {x0 + 3, y0, 0}, {x1 + 3, y1, 0});
            EXPECT_THAT(SelectedPoints(id), ElementsAre(3, 8, 9));
        }
    }
}

TEST_F(Picking, ABandAddsOrRemovesObjects) {
    const int a = Add(PrimitiveCircle, {-6, 5, 0}), b = Add(PrimitiveCircle, {0, 5, 0});
    Add(PrimitiveCircle, {0, -5, 0});
    Scene.DeactivateAllo();
    Band(SDL_BUTTON_LEFT, {3, 2, 0}, {-9, 8, 0});
    EXPECT_THAT(SelectedObjects(), ElementsAre(a, b));
    // The third circle was added last, but the band makes one of the objects it selected current.
    // Removing b afterwards must leave a current.
    EXPECT_EQ(Scene.CurrentID, a);
    Band(SDL_BUTTON_MIDDLE, {-3, 2, 0}, {3, 8, 0});
    EXPECT_THAT(SelectedObjects(), ElementsAre(a));
    EXPECT_EQ(Scene.CurrentID, a);
}

TEST_F(Picking, ABandTakesThousandsOfPoints) {
    const int id = Add(PrimitiveTorus);
    while (WorldPoints(id).size() < 4200) Scene.Subdivide(id);
    Edit({});
    Band(SDL_BUTTON_LEFT, {-9, -9, 0}, {9, 9, 0});
    EXPECT_EQ(Scene.CPSel(id), std::ssize(WorldPoints(id)));
}

TEST_F(Picking, ABandWithNoAreaOrNoAnchorEndsAndSelectsNothing) {
    AddWideSurface();
    Band(SDL_BUTTON_LEFT, {-9, -9, 0}, {9, 9, 0});  // leaves a corner behind, for a later band to trip over
    Scene.DeactivateAllo();

    // The first band ends where it began, the second has no width and the third no height.
    for (Point3d to : {Point3d{}, {0, 3, 0}, {3, 0, 0}}) Band(SDL_BUTTON_LEFT, {}, to);
    Type(SDLK_b);
    Move({At({9, 9, 0})});
    // The wheel ends the band before a button has set its first corner. If the corner of the
    // earlier band were used, the rectangle would run across the whole surface and select it.
    Click(SDL_BUTTON_WHEELUP, At({9, 9, 0}));
    EXPECT_FALSE(View.Dragging());
    EXPECT_THAT(SelectedObjects(), IsEmpty());
}

TEST_F(Picking, ABandStartsAtThePressEvenIfThePointerHasNotMoved) {
    Add(PrimitiveCircle, {-6, 5, 0});
    const int inside = Add(PrimitiveCircle, {6, -5, 0});
    Scene.DeactivateAllo();
    Type(SDLK_b);
    // No move comes between the key and the press, so the anchor has to come from the press. From
    // the middle to (9, -9) the band holds the circle at (6, -5) and not the one at (-6, 5).
    Drag(SDL_BUTTON_LEFT, Middle, At({9, -9, 0}));
    EXPECT_THAT(SelectedObjects(), ElementsAre(inside));
}

TEST_F(Picking, ABandOrAClickPicksOnlyWhatTheViewShows) {
    // Each edge of the 24 x 20 units that the area shows, by its outward direction and its distance from the
    // centre.
    const struct {
        const char* Name;
        Point3d Out;
        double Reach;
    } edges[] = {{"right", {1, 0, 0}, 12},
                 {"left", {-1, 0, 0}, 12},
                 {"top", {0, 1, 0}, 10},
                 {"bottom", {0, -1, 0}, 10}};
    for (const auto& [name, out, reach] : edges) {
        SCOPED_TRACE(name);
        // The outward direction turned by a quarter, which runs along the edge, so one set of
        // formulas serves the four sides.
        const Point3d across{-out.y, out.x, 0};

        // A flat plate 3 units wide, whose near side lies 6 pixels past the edge, within a click's reach.
        Scene.Purge();
        Scene.Mode(ModeEdit, false);
        // The plate's centre is 1.8 past the edge and half its width is 1.5, so its near side is
        // 0.3 past it: 6 pixels at 20 pixels to the unit.
        Scene.UpdateSIZ(Add(PrimitiveSurface, (reach + 1.8) * out), 1, 1, 0.01f);
        Scene.DeactivateAllo();
        Band(SDL_BUTTON_LEFT, (reach - 2) * out + 3 * across, (reach + 3) * out - 3 * across);
        EXPECT_THAT(SelectedObjects(), IsEmpty()) << "by a band";
        Pick((reach - 0.1) * out);  // 2 pixels inside
        EXPECT_THAT(SelectedObjects(), IsEmpty()) << "by a click";

        // Rows of points 3 units apart, of which the band covers one inside the area and one past its edge.
        const int id = AddWideSurface();
        // The rows lie 1.5 and 4.5 to either side of this, at reach - 7.5, - 4.5, - 1.5 and + 1.5.
        // A band from reach - 3 to reach + 3 covers the last two, of which the first of the pair
        // is in view.
        const Point3d middle = (reach - 3) * out;
        Scene.UpdateCOR(id, middle.x, middle.y, middle.z);
        Edit({});
        Band(SDL_BUTTON_LEFT, middle + 6 * across, (reach + 3) * out - 6 * across);
        std::vector<int> shown;
        for (int i = 0; const Point3d p : WorldPoints(id)) {
            if (Dot(p, out) > reach - 3 && Dot(p, out) < reach) shown.push_back(i);
            ++i;
        }
        // Guards the comparison below, which would prove nothing if the list of expected points
        // were empty.
        ASSERT_EQ(shown.size(), 4u);
        EXPECT_EQ(SelectedPoints(id), shown);
    }
}

TEST_F(Picking, TabAndAWorkOnTheCurrentObjectsPoints) {
    // There is no object yet, so Tab has nothing to edit and must not change the mode.
    Type(SDLK_TAB);
    EXPECT_FALSE(Scene.Mode(ModeEdit));
    const int id = Add(PrimitiveCurve);
    Type(SDLK_TAB);
    Type(SDLK_a);
    // Neither Tab with Shift nor a plain left click may leave edit mode or disturb the four
    // selected points.
    Type(SDLK_TAB, KMOD_LSHIFT);
    Click(SDL_BUTTON_LEFT, Middle);
    EXPECT_TRUE(Scene.Mode(ModeEdit));
    EXPECT_EQ(Scene.CPSel(id), 4);
    Type(SDLK_a);
    EXPECT_EQ(Scene.CPSel(id), 0);
    Type(SDLK_a);
    // Leaving edit mode clears the point selection, which the key a had just filled again.
    Type(SDLK_TAB);
    EXPECT_FALSE(Scene.Mode(ModeEdit));
    EXPECT_EQ(Scene.CPSel(id), 0);

    Type(SDLK_TAB);
    Scene.CurrentID = 0;
    Type(SDLK_TAB);
    EXPECT_FALSE(Scene.Mode(ModeEdit)) << "the mode can be left once its object is gone";
}

TEST_F(Picking, ANewObjectIsPickedLikeAnyOther) {
    for (bool band : {false, true}) {
        Scene.Purge();
        for (double y : {-4, 0, 4}) {
            // Deselecting before each addition leaves just the last curve selected, the one at y =
            // 4.
            Scene.DeactivateAllo();
            Add(PrimitiveCurve, {0, y, 0});
        }
        PressKey(SDLK_LSHIFT);
        if (band)
            Band(SDL_BUTTON_LEFT, {-5, -7, 0}, {5, 7, 0});
        else
            for (double y : {-4, 0, 4, 4}) Pick({0, y, 0});
        EXPECT_EQ(Scene.SelectionTotal(), 3) << band;
    }
}

}  // namespace
