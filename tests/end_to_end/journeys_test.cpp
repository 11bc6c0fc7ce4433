// A modeller's work from start to finish, judged by the pixels on the screen and by the files it leaves.
#include <chrono>

#include "core/math/bounding_box.h"
#include "tests/end_to_end/program_fixture.h"
#include "tests/files/fixture.h"
#include "tests/peers/peers.h"

namespace {

enum Page { PageMaterials = 1, PageRender = 4 };

Picture View(const Modeller& program) {
    const auto [x, y, width, height] = Modeller::ViewArea;
    return program.Screenshot().Crop(x, y, width, height);
}

/// The part of the plane z = 0 that wire frames cover on the screen: they are lighter than all behind them.
BoundingBox Covered(const Picture& view) {
    // Takes the middle of each light pixel back into the world, with y turned upwards. In a view
    // 720 wide and 324 high, pixel (0, 0) becomes (-359.5, 161.5) before the division by the
    // scale.
    std::vector<Point3d> points;
    for (int y = 0; y < view.Height; ++y)
        for (int x = 0; x < view.Width; ++x)
            if (view.At(x, y)[2] > 140)
                points.push_back(Point3d{x + 0.5 - view.Width / 2, view.Height / 2 - y - 0.5, 0} /
                                 Modeller::PixelsPerUnit());
    return BoundingBox(points);
}

/// Which of red, green and blue stand out around a place: "r", "rg", and so on.
std::string Hue(const Picture& picture, Spot at) {
    // Sums a square of 7 x 7 pixels, so that one odd pixel matters little. A channel counts when
    // its sum is more than twice the smallest: sums of 9408, 0 and 0 give "r", and an even grey
    // gives an empty string.
    std::array<int, 3> sums{};
    for (Rgb pixel : picture.Crop(at.X - 3, at.Y - 3, 7, 7).Pixels)
        for (int k = 0; k < std::ssize(sums); ++k) sums[k] += pixel[k];
    std::string hue;
    for (int k = 0; k < std::ssize(sums); ++k)
        if (sums[k] > 2 * std::ranges::min(sums)) hue += "rgb"[k];
    return hue;
}

// Reads a saved file back through Scene's own Open, for checking its contents. A file that can't
// be loaded fails the test but does not stop it, since the check is an EXPECT.
struct SavedScene : Scene {
    explicit SavedScene(const std::string& path) { EXPECT_THAT(Open(path, FileNative), Succeeds()); }

    std::vector<Point3d> Net(int id) const {
        std::vector<Point3d> net(Length(id, DirU) * Length(id, DirV));
        for (int k = 0; k < std::ssize(net); ++k) net[k] = GetVERT(id, k);
        return net;
    }
};

using Extrusion = OnEachSdl;
INSTANTIATE_TEST_SUITE_P(, Extrusion, testing::Values(SdlOfTheSystem, SdlCompat));

TEST_P(Extrusion, ARowPulledOutOfASurfaceIsThereOnTheNextStart) {
    constexpr int Pulled = 50;
    const double end = 1.5 + Pulled / Modeller::PixelsPerUnit();
    {
        const auto program = Start();
        program->Add(PrimitiveSurface);
        program->Open("Tab");
        EXPECT_EQ(View(*program).Count(Selected), 0);
        program->Key("b");
        // The box spans x from 1.1 to 2 and y from 2 to -2, so it catches the four points at x =
        // 1.5 and misses the next row at x = 0.5.
        program->Drag(Modeller::Shown({1.1, 2, 0}), Modeller::Shown({2, -2, 0}));
        EXPECT_EQ(View(*program).Count(Selected), 4 * 3 * 3) << "four points of 3 x 3 pixels";

        program->Confirm("e");
        program->Pull(Pulled, 0);
        program->Move(Modeller::InView);  // the row no longer follows
        const Spot corner = Modeller::Shown({end, 1.5, 0});
        EXPECT_EQ(program->Screenshot().At(corner.X, corner.Y), Selected);

        program->Save("wing_1");
        EXPECT_EQ(program->Quit(), QuitAfter());
    }

    // The x loop is the outer one, to match the order of Net: five rows of four points. The four
    // inner points, such as (0.5, -0.5), stand at z = 1, and the others, with the new row, at 0.
    std::vector<Point3d> expected;
    for (double x : {-1.5, -0.5, 0.5, 1.5, end})
        for (double y : {-1.5, -0.5, 0.5, 1.5})
            expected.push_back({x, y, std::abs(x) < 1 && std::abs(y) < 1 ? 1. : 0.});
    const SavedScene saved(Home / "wing_1");
    ASSERT_THAT(saved.GetIDS(), ElementsAre(1));
    EXPECT_THAT(saved.Net(1), SameShapeAs(expected, 1e-4));

    const auto program = Start({"-l", "wing_1"});
    // The first and last expected points are opposite corners in the plane z = 0, so they span the
    // box that the wire frame should cover. The tolerance of 0.1 allows for whole pixels.
    const BoundingBox shown = Covered(View(*program));
    EXPECT_THAT(shown.Min, IsNear(expected.front(), 0.1));
    EXPECT_THAT(shown.Max, IsNear(expected.back(), 0.1));
    program->Save("wing_2");
    EXPECT_EQ(program->Quit(), QuitAfter());
    // No tolerance here: loading and saving again must not change a point at all.
    EXPECT_THAT(SavedScene(Home / "wing_2").Net(1), SameShapeAs(saved.Net(1), 0));
}

using HeldKey = OnEachSdl;
INSTANTIATE_TEST_SUITE_P(, HeldKey, testing::Values(SdlOfTheSystem, SdlCompat));

TEST_P(HeldKey, MakesOneCopyHoweverOftenTheServerRepeatsIt) {
    const auto program = Start();
    program->Add(PrimitiveCurve);
    program->Move(Modeller::InView);
    // One xdotool command holds the key for three seconds, long enough for the server to repeat
    // it. Anything but two objects, the curve and its one copy, fails.
    program->Send({"keydown", "shift+d", "sleep", "3", "keyup", "shift+d"});
    program->Click(Modeller::InView);  // keeps the copy, whose grab holds the keys until then
    program->Save("two");
    EXPECT_EQ(SavedScene(Home / "two").ObjNum(), 2);
}

using ControlKeys = OnEachSdl;
INSTANTIATE_TEST_SUITE_P(, ControlKeys, testing::Values(SdlOfTheSystem, SdlCompat));

TEST_P(ControlKeys, TypeNothingIntoANumberOrAPath) {
    // Puts the control keys in the middle of a word. Stray letters would show up as "2aku5" rather
    // than "25", and as a file that isn't called "typed".
    const auto typeAround = [](Modeller& program, const std::string& before, const std::string& after) {
        program.Type(before);
        for (const char* key : {"ctrl+a", "ctrl+k", "ctrl+u"}) program.Key(key);
        program.Type(after);
    };
    const auto program = Start();
    program->Add(PrimitiveSphere);
    program->Open("n");
    program->Click(Modeller::InPopup(100, 40));
    for (int k = 0; k < 8; ++k) program->Key("BackSpace");
    typeAround(*program, "2", "5");
    program->Key("Return");
    program->Click(Modeller::InPopup(160, 100));

    program->Open("F2");
    program->Click({600, 325});
    typeAround(*program, "ty", "ped");
    program->Click({520, 355});
    EXPECT_EQ(program->Quit(), QuitAfter());
    EXPECT_EQ(SavedScene(Home / "typed").GetCOR(1).x, 25);
}

using Journey = ProgramTest;

/// Types over one of the fields of the numerics popup, each of which begins with eight characters.
void Fill(Modeller& program, int field, double value) {
    // The fields are 20 pixels apart, so SizY, number 7, is clicked at y = 180 in the popup. Eight
    // backspaces empty the field before the new value goes in.
    program.Click(Modeller::InPopup(100, 40 + 20 * field));
    for (int k = 0; k < 8; ++k) program.Key("BackSpace");
    program.Type(testing::PrintToString(value));
    program.Key("Return");
}

TEST_F(Journey, ThreeCirclesBecomeARedVaseThatOtherProgramsCanRead) {
    enum { LocZ = 2, SizX = 6, SizY = 7 };
    constexpr struct { double Radius, Height; } Circles[] = {{3, -2}, {1.5, 0}, {4, 2}};

    Modeller program(Home);
    for (auto [radius, height] : Circles) {
        program.Add(PrimitiveCircle);
        program.Open("n");
        Fill(program, LocZ, height);
        Fill(program, SizX, radius);
        Fill(program, SizY, radius);
        program.Click(Modeller::InPopup(160, 100));
    }
    // The point of a circle on the positive x axis, taken at the circle's own height, since the
    // scale of the view depends on z.
    const auto onCircle = [&](int k) { return Modeller::Shown({Circles[k].Radius, 0, Circles[k].Height}); };
    program.Click(onCircle(0), PointerRight);
    for (int k : {1, 2}) program.Click(onCircle(k), PointerRight, "Shift_L");
    program.Open("shift+l");
    program.Click(Modeller::InPopup(100, 65));

    program.TurnTo(PageMaterials);
    program.Click(Modeller::InMainPanel(95, 20));   // the list of materials, which opens at the pointer
    program.Click(Modeller::InMainPanel(110, 35));  // "Add New"
    // Dragging left takes both sliders down to 0, which leaves the {192, 0, 0} that the exported
    // material must have.
    for (int slider : {60, 80})                     // green and blue
        program.Drag(Modeller::InMainPanel(278, slider), Modeller::InMainPanel(130, slider));
    program.Open("z");
    EXPECT_EQ(Hue(program.Screenshot(), Modeller::Shown({2.2, 2.2, 1.5})), "r");

    program.Save("vase");
    program.Save("vase.dxf", FileDXF);
    program.Save("vase.3dm", File3DM);
    EXPECT_THAT(program.Quit(), testing::FieldsAre(0, testing::EndsWith("Plexara quit\n"), ""));

    // Around the z axis, the vase starts on one outer circle and ends on the other. It passes through their
    // points on the axes; between those it bulges, because lofting drops the weights.
    SavedScene saved(Home / "vase");
    ASSERT_THAT(saved.GetIDS(), ElementsAre(1)) << "the circles are used up";
    const std::vector<Point3d> grid = WorldGrid(saved, 1);
    const int columns = saved.GetTess(1, DirV);
    for (auto [circle, column] : {std::pair{Circles[2], 0}, {Circles[0], columns - 1}}) {
        std::vector<Point3d> rim;
        // The columns run along V, from circle to circle, so one rim takes the same column from
        // each row: with 40 columns, the last rim is 39, 79, 119 and so on.
        for (int k = column; k < std::ssize(grid); k += columns) rim.push_back(grid[k]);
        // A box around radius 4 at height 2 runs from (-4, -4, 2) to (4, 4, 2). As the corner has
        // no z, the rim must also be flat.
        const Point3d corner{circle.Radius, circle.Radius, 0}, center{0, 0, circle.Height};
        EXPECT_THAT(BoundingBox(rim).Min, IsNear(center - corner, 0.01));
        EXPECT_THAT(BoundingBox(rim).Max, IsNear(center + corner, 0.01));
        EXPECT_THAT(rim.back(), IsNear(rim.front(), 1e-5));
    }

    const std::vector<PeerMesh> meshes = PeerReadDxf(Home / "vase.dxf");
    ASSERT_EQ(meshes.size(), 1);
    EXPECT_THAT(meshes[0].Vertices, SameShapeAs(grid, 1e-4));
    // A grid of 40 x 40 points has 39 x 39 cells, with one face for each.
    EXPECT_EQ(meshes[0].Faces.size(), 39 * 39);

    const PeerModel model = PeerRead3dm(Home / "vase.3dm");
    ASSERT_EQ(model.Objects.size(), 1);
    EXPECT_TRUE(model.Objects[0].Valid);
    EXPECT_THAT(model.Objects[0].Grid, SameShapeAs(grid, 1e-4));
    EXPECT_EQ(model.Materials.at(model.Objects[0].Material),
              (PeerMaterial{"Material.1", {192, 0, 0}, Grey(192)}));
}

TEST_F(Journey, ABlendBridgesTheGapBetweenTwoSurfaces) {
    constexpr int Apart = 120;
    // Both surfaces are 3 wide. The first ends at x = 1.5, and the second, moved by 120 pixels,
    // starts 1.5 short of its centre.
    const double left = 1.5, right = Apart / Modeller::PixelsPerUnit() - 1.5;

    Modeller program(Home);
    program.Add(PrimitiveSurface);
    program.Add(PrimitiveSurface);
    program.Move(Modeller::Shown({}));  // a grab measures from where its key is pressed, where Pull begins
    program.Key("g");
    program.Pull(Apart, 0);
    for (double x : {left, right}) program.Click(Modeller::Shown({x, 0, 0}), PointerRight, "Control_L");
    EXPECT_NEAR(View(program).Count(Selected), 2 * 3 * Modeller::PixelsPerUnit(), 4)
        << "two edges of length 3";

    // Looks at a strip 20 pixels wide around column 420, halfway between the centres at 360 and
    // 480. The crop shifts x, so only the extent in y has a meaning; it is 0 while the strip is
    // empty.
    const auto gap = [&] { return Covered(View(program).Crop(410, 0, 20, Modeller::ViewArea.H)).Extent().y; };
    EXPECT_EQ(gap(), 0);
    program.Open("shift+b");
    program.Click(Modeller::InPopup(100, 65));
    EXPECT_NEAR(gap(), 3, 0.3);
    EXPECT_EQ(View(program).Count(Selected), 0);
    program.Save("bridge");
    EXPECT_EQ(program.Quit(), QuitAfter());

    // The newest object is saved first. Its grid runs from one edge to the other without a twist.
    SavedScene saved(Home / "bridge");
    ASSERT_EQ(saved.ObjNum(), 3);
    const std::vector<Point3d> grid = WorldGrid(saved, 1);
    const int columns = saved.GetTess(1, DirV);
    std::vector<Point3d> leftEdge, rightEdge;
    for (int column = 0; column < columns; ++column) {
        // Both edges are sampled with y rising from -1.5 to 1.5. A twisted blend would run one of
        // them the other way and fail.
        const double y = -1.5 + 3.0 * column / (columns - 1);
        leftEdge.push_back({left, y, 0});
        rightEdge.push_back({right, y, 0});
    }
    EXPECT_THAT(std::vector(grid.begin(), grid.begin() + columns), SameShapeAs(rightEdge, 1e-4));
    EXPECT_THAT(std::vector(grid.end() - columns, grid.end()), SameShapeAs(leftEdge, 1e-4));
}

TEST_F(Journey, TheDemonstrationSceneRendersToItsTimeLine) {
    Modeller program(Home);
    program.TurnTo(PageRender);
    program.Move(Modeller::InView);
    const Picture before = program.Screenshot();

    const auto start = std::chrono::steady_clock::now();
    program.Click(Modeller::InMainPanel(90, 25));
    // Click returns after the program has drawn the result, so this span contains the whole render
    // and is an upper limit for the time it prints.
    const std::chrono::duration<double> waited = std::chrono::steady_clock::now() - start;
    ASSERT_THAT(program.Out(), MatchesRegex("res: 720x540\ntime: [0-9]+[.][0-9]{6}\n"));
    const std::string timeLine = program.Out().substr(program.Out().find("time:"));
    EXPECT_LE(std::stod(timeLine.substr(timeLine.find(' '))), waited.count()) << "not the two workers' sum";

    const Picture image = program.Screenshot().Crop(200, 110, 320, 320);
    EXPECT_EQ(image.Crop(2, 2, 316, 40).Count(Grey(0)), 316 * 40) << "no noise is left in the sky";
    // Places count from the corner of the cropped image: {101, 138} is (301, 248) in the window.
    // "rg" is yellow.
    const std::pair<Spot, std::string> balls[] = {
        {{101, 138}, "g"}, {{198, 133}, "r"}, {{104, 177}, "b"}, {{236, 167}, "rg"}};
    for (const auto& [at, hue] : balls) EXPECT_EQ(Hue(image, at), hue);

    program.Click({360, 445});  // "Cancel Render"
    program.Move(Modeller::InView);
    EXPECT_TRUE(program.Screenshot() == before);
    EXPECT_EQ(program.Quit(), QuitAfter(timeLine));
}

}  // namespace
