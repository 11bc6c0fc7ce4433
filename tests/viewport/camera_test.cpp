/*
 * Checks the camera of a model view: its projection, preset views, zoom, pan and the two ways of
 * turning it by a drag. Keys and drags go in through the fixture, and the result is read from the
 * fields of View, from ViewMatrix or from the drawn picture. ViewMatrix takes a world direction to
 * the screen, where X points right, Y up and Z at the viewer, so a check names the world direction
 * that should end up on a screen axis.
 */
#include "tests/viewport/view_fixture.h"

namespace {

using Camera = ViewFixture;

constexpr Point3d X{1, 0, 0}, Y{0, 1, 0}, Z{0, 0, 1};
constexpr Rgb Red{255, 0, 0}, Green{0, 255, 0}, Blue{0, 0, 255};

double Radians(double degrees) { return degrees * std::numbers::pi / 180; }

/// Lines that run between two pixels may fall on either.
bool ColorNear(const Picture& picture, Pixel p, Rgb color) {
    return picture.Crop(p.X - 1, p.Y - 1, 3, 3).Count(color) > 0;
}

TEST_F(Camera, ShowsTheGridAndOnRequestTheAxesOnTopOfEverything) {
    Scene.BGColor = {1, 1, 1};
    Scene.GridColor = {0, 0, 0};
    const Picture grid = Show(View);
    // The line x = 3 belongs to the grid and x = 3.5 lies between two lines; the one through x = 0
    // has a colour of its own.
    EXPECT_TRUE(ColorNear(grid, At({3, 2.5, 0}), Grey(0)));
    EXPECT_TRUE(ColorNear(grid, At({-7.5, -4, 0}), Grey(0)));
    EXPECT_FALSE(ColorNear(grid, At({3.5, 2.5, 0}), Grey(0)));
    EXPECT_TRUE(ColorNear(grid, At({0, 2.5, 0}), {26, 51, 102}));
    EXPECT_EQ(grid.Count(Red), 0);

    Add(PrimitiveSphere);
    Type(SDLK_z);
    Type(SDLK_KP_MULTIPLY);
    const Picture top = Show(View);
    EXPECT_TRUE(ColorNear(top, At(2.5 * X), Red));
    EXPECT_TRUE(ColorNear(top, At(2.5 * Y), Green));
    EXPECT_FALSE(ColorNear(top, At(3.5 * X), Red));
    Type(SDLK_KP3);
    const Picture side = Show(View);
    // At gives a place on the screen as the view from the top has it, so after the turn to the
    // side the same two spots show the Y and Z axes.
    EXPECT_TRUE(ColorNear(side, At(2.5 * X), Green));
    EXPECT_TRUE(ColorNear(side, At(2.5 * Y), Blue));
}

TEST_F(Camera, EachViewHasItsOwnDrawStyle) {
    Add(PrimitiveSphere);
    const Picture wires = Show(View);
    ModelView other(&Scene);
    Open(other);
    Type(SDLK_z);
    EXPECT_FALSE(Show(View) == wires);
    EXPECT_FALSE(Scene.Mode(ModeShaded));
    EXPECT_TRUE(Show(other) == wires);
}

TEST_F(Camera, ProjectionsAreOpenGLsOwn) {
    const auto matrixOf = [](auto multiply) {
        Matrix4 m;
        glLoadIdentity();
        multiply();
        glGetDoublev(GL_MODELVIEW_MATRIX, m.data());
        return m;
    };
    const auto ours = [&] { View.ViewMode(); };
    const auto near = testing::DoubleNear(1e-6);
    // Both projections agree at the starting distance of 20, where the frustum reaches 0.12 * 20 /
    // 0.2 = 12 to either side.
    EXPECT_THAT(matrixOf(ours),
                testing::Pointwise(near, matrixOf([] { glFrustum(-0.12, 0.12, -0.1, 0.1, 0.2, 2000); })));
    Type(SDLK_KP5);
    EXPECT_THAT(matrixOf(ours),
                testing::Pointwise(near, matrixOf([] { glOrtho(-12, 12, -10, 10, -2000, 2000); })));
}

TEST_F(Camera, KeypadViews) {
    const double c = std::cos(Radians(10)), s = std::sin(Radians(10));
    const struct {
        std::vector<SDLKey> Keys;
        Point3d Right, Up;  // the world's directions on the screen
    } cases[] = {
        {{SDLK_KP1}, X, Z},
        {{SDLK_KP3}, Y, Z},
        {{SDLK_KP3, SDLK_KP7}, X, Y},
        {{SDLK_KP1, SDLK_KP6}, {c, -s, 0}, Z},
        {{SDLK_KP1, SDLK_KP4}, {c, s, 0}, Z},
        {{SDLK_KP3, SDLK_KP8}, Y, {-s, 0, c}},
        {{SDLK_KP3, SDLK_KP2}, Y, {s, 0, c}},
        {{SDLK_KP2, SDLK_KP6, SDLK_KP9}, X, Y},
    };
    for (const auto& [keys, right, up] : cases) {
        SCOPED_TRACE(testing::PrintToString(keys));
        // The cases share one view, so each begins or ends with a key that sets a whole view
        // whatever came before.
        for (SDLKey key : keys) EXPECT_EQ(Type(key), ResponseNone);
        EXPECT_THAT(View.ViewMatrix * right, IsNear(X, Exact));
        EXPECT_THAT(View.ViewMatrix * up, IsNear(Y, Exact));
    }
}

TEST_F(Camera, ZoomsWithinItsLimitsAndTheClippingPlanesFollow) {
    Type(SDLK_KP_MINUS);
    // The planes lie at a hundredth of the distance and at a hundred times it, here 20.5.
    EXPECT_FLOAT_EQ(View.Distance, -20.5f);
    EXPECT_FLOAT_EQ(View.Near, 0.205f);
    EXPECT_FLOAT_EQ(View.Far, 2050);
    Type(SDLK_KP_PLUS);
    View.MouseZoom(250);
    EXPECT_FLOAT_EQ(View.Distance, -22);
    View.MouseZoom(-250);
    EXPECT_FLOAT_EQ(View.Distance, -20);

    for (int step = 0; step < 40; ++step) View.MouseZoom(2500);
    EXPECT_NEAR(View.Distance, -20 * 256, 0.01);
    for (int step = 0; step < 40; ++step) View.MouseZoom(-2500);
    EXPECT_NEAR(View.Distance, -20.0 / 128, Exact);
}

TEST_F(Camera, PansWithThePointer) {
    PanDrag(Middle, At({3, -2, 0}));
    EXPECT_THAT(View.Pan, IsNear(Point3d{3, -2, 0}, Exact));

    Type(SDLK_KP3);
    PressKey(SDLK_j, KMOD_LSHIFT | KMOD_LALT);
    // From the side, the screen's right is Y and its up is Z, so 2 right and 5 up turn (3, -2, 0)
    // into (3, 0, 5).
    Drag(SDL_BUTTON_LEFT, At(X), At({3, 5, 0}));
    EXPECT_THAT(View.Pan, IsNear(Point3d{3, 0, 5}, Exact));

    View.MouseTranslate(10, Area.H + 10, /*start=*/true);
    View.MouseTranslate(10, Area.H + 10 - PixelsPerUnit, /*start=*/false);
    EXPECT_THAT(View.Pan, IsNear(Point3d{3, 0, 6}, Exact));

    Add(PrimitiveCurve, {1, 2, 3});
    Type(SDLK_c);
    EXPECT_EQ(View.Pan, (Point3d{-1, -2, -3}));
    Type(SDLK_KP9);
    EXPECT_EQ(View.Pan, Point3d{});
}

TEST_F(Camera, TheVirtualSphereTurnsByTheChordAndTheReleaseKeepsTheTurn) {
    Type(SDLK_KP1);
    Press(SDL_BUTTON_MIDDLE, Middle);
    View.Motion(Middle.X + 30, Middle.Y - 50);
    View.Motion(Middle.X, Middle.Y);
    // Coming back to the start undoes the turn, since it follows from the chord between press and
    // pointer, not from the path.
    EXPECT_EQ(View.PendingAngles, Point3d{});
    View.Motion(Area.W, Middle.Y);
    EXPECT_TRUE(View.Dragging());
    Release(SDL_BUTTON_MIDDLE, Middle);
    EXPECT_FALSE(View.Dragging());

    // From the middle of the sphere to its rim the chord is the square root of 2 radii. The
    // release back at the middle adds no turn.
    const double angle = Scene.TrackballSpeed * std::sqrt(2);
    EXPECT_EQ(View.PendingAngles, Point3d{});
    EXPECT_THAT(View.ViewMatrix * -Y, IsNear(Point3d{std::sin(angle), 0, std::cos(angle)}, Exact));
    EXPECT_THAT(View.ViewMatrix * Z, IsNear(Y, Exact));
}

TEST_F(Camera, TheVirtualSphereStopsShortOfTheFarSideAndEscapeEndsItsDrag) {
    PressKey(SDLK_LALT);
    Press(SDL_BUTTON_LEFT, {Middle.X, 0});
    View.Motion(Middle.X, Middle.Y);
    const Point3d reached = View.PendingAngles;
    EXPECT_GT(reached.x, 90);
    // From top to bottom the chord would be two radii; the turn keeps its last value instead.
    View.Motion(Middle.X, Area.H);
    EXPECT_EQ(View.PendingAngles, reached);

    Type(SDLK_ESCAPE);  // gives up the capture, so the release may go elsewhere
    EXPECT_EQ(View.PendingAngles, Point3d{});
    EXPECT_THAT(VertexOps::Matrix2Euler(View.ViewMatrix), IsNear(reached, 1e-4));
}

TEST_F(Camera, TheTurntableTurnsAboutTheWorldsZAndTiltsAboutTheScreensX) {
    Scene.TrackballToggle = false;
    Scene.TrackballSpeed = 2;
    // At speed 2, 180 pixels make 90 degrees.
    Drag(SDL_BUTTON_MIDDLE, {400, 300}, {220, 120});  // a quarter turn each way gives the side view
    EXPECT_THAT(View.ViewMatrix * Y, IsNear(X, Exact));
    EXPECT_THAT(View.ViewMatrix * Z, IsNear(Y, Exact));
}

}  // namespace
