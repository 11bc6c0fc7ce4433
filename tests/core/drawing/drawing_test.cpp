/*
 * Draws small scenes into a 200 by 200 window and checks them by the colors read back and by the
 * names that OpenGL's selection mode records. Both helpers set the projection and then call
 * Scene.Draw. With picture rows counted from the top, the point (x, y) lies at pixel (100 + 10x,
 * 100 - 10y).
 */
#include <set>

#include "tests/core/scene/scene_fixture.h"
#include "tests/support/gl_window.h"

using testing::ElementsAre;
using testing::IsEmpty;

/// Looks down the z axis at the square from -10 to 10, ten pixels to the unit.
class Drawing : public SceneTest {
protected:
    void SetUp() override { OpenGLWindow(200, 200); }

    static void LookAt(double x, double y, double radius) {
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(x - radius, x + radius, y - radius, y + radius, -10, 10);
        glMatrixMode(GL_MODELVIEW);
    }

    Picture Drawn() {
        LookAt(0, 0, 10);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        Scene.Draw(false);
        EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
        EXPECT_FALSE(glIsEnabled(GL_LIGHTING) || glIsEnabled(GL_DEPTH_TEST));
        return Picture::Read();
    }

    // Answers the names of what lies in the square of half-width `radius` around (x, y). Selection
    // records whatever meets the view volume, so a small radius picks like a pointer. Name 0 only
    // fills the stack and is dropped.
    std::set<unsigned> NamesAround(double x, double y, double radius, bool edgePick = false) {
        std::vector<GLuint> records(4096);
        LookAt(x, y, radius);
        glSelectBuffer(records.size(), records.data());
        glRenderMode(GL_SELECT);
        glInitNames();
        glPushName(0);
        Scene.Draw(edgePick);
        std::set<unsigned> names;
        // A record with one name takes four entries: the count, two depths and the name. Hit 3
        // thus has its name at records[11]. An overflow gives -1 and so an empty set.
        for (int hit = glRenderMode(GL_RENDER); hit > 0; --hit) names.insert(records[4 * hit - 1]);
        names.erase(0);
        return names;
    }
};

TEST_F(Drawing, WireFramesShowWhichObjectsAreActiveAndCurrent) {
    const int inactive = Add(PrimitiveSurface, {-6, 0, 0});
    Add(PrimitiveSurface);
    Scene.CurrentID = Add(PrimitiveSurface, {6, 0, 0});
    Scene.Active(inactive, false);
    Scene.Edge(inactive, EdgeLastColumn, true);

    const Picture picture = Drawn();
    EXPECT_EQ(picture.At(35, 105), (Rgb{136, 136, 149}));
    EXPECT_EQ(picture.At(95, 105), (Rgb{150, 150, 164}));
    EXPECT_EQ(picture.At(155, 105), (Rgb{177, 177, 193}));
    EXPECT_EQ(picture.Crop(35, 95, 10, 10).Count(Grey(125)), 9);
    EXPECT_EQ(picture.Crop(95, 95, 10, 10).Count(Grey(224)), 9);
    // The surface is 3 units wide, so its top edge covers pixels 25 to 55 near row 85. The same
    // count over the whole picture shows that no other edge lights up.
    EXPECT_NEAR(picture.Crop(20, 83, 40, 4).Count({255, 255, 0}), 30, 1);
    EXPECT_NEAR(picture.Count({255, 255, 0}), 30, 1);
}

TEST_F(Drawing, AShadedSphereFollowsLambertsLawInItsMaterial) {
    const int sphere = Add(PrimitiveSphere), material = Materials.Create("Red");
    Scene.UpdateSIZ(sphere, 3, 3, 3);
    Scene.MaterialID(sphere, material);
    Materials.Diff(material) = {200, 0, 0};
    Materials.Spec(material) = {0, 0, 255};
    Scene.Mode(ModeShaded, true);

    constexpr int Ambient = 10;
    for (bool smooth : {true, false, true}) {
        Scene.Smooth(smooth);
        const Picture picture = Drawn();
        for (int offset : {40, 54, 72}) {
            // The radius is 9 units, or 90 pixels. At offset 54 the cosine is sqrt(1 - 0.36) =
            // 0.8, so red is 10 + 160 = 170. Blue, which only the highlight adds, stays at the
            // ambient 10.
            const double facing = std::sqrt(1 - std::pow(offset / 90.0, 2));
            EXPECT_NEAR(picture.At(100 + offset, 100)[0], Ambient + 200 * facing, smooth ? 4 : 10);
            EXPECT_EQ(picture.At(100 + offset, 100)[2], Ambient);
        }
        EXPECT_GT(picture.At(104, 100)[2], 100) << "the highlight";
    }
}

TEST_F(Drawing, VertexEditModeShowsAndNamesTheControlPoints) {
    const int other = Add(PrimitiveSurface, {8, 8, 0}), id = Scene.CurrentID = Add(PrimitiveSurface);
    Scene.UpdateSIZ(id, 4, 4, 1);
    EXPECT_THAT(NamesAround(0, 0, 10), ElementsAre(other, id));

    Scene.Mode(ModeEdit, true);
    SelectPoints(id, {1});
    const Picture picture = Drawn();
    // Point 1 is at (-6, -2), and its name is its index plus 1.
    EXPECT_EQ(picture.At(40, 120), (Rgb{255, 255, 0}));
    EXPECT_EQ(picture.Count({0, 200, 200}), 15 * 9);
    EXPECT_GT(picture.Crop(55, 118, 10, 4).Count({255, 255, 225}), 8);
    EXPECT_GT(picture.Crop(78, 55, 4, 10).Count({0, 0, 225}), 8);
    EXPECT_THAT(NamesAround(-6, -2, 1), ElementsAre(2));
    EXPECT_THAT(NamesAround(8, 8, 1), ElementsAre(17)) << "what is drawn later is no control point";
}

TEST_F(Drawing, TheEdgePassNamesEachBoundaryAndNothingElse) {
    Add(PrimitiveCurve, {50, 0, 0});
    // An edge's name is four times the object's id plus 0 to 3, clockwise from the bottom. The
    // curve, out of view, has taken id 1, so the names here are 8 to 11.
    const unsigned base = 4 * Add(PrimitiveSurface);
    EXPECT_THAT(NamesAround(0, -1.5, 0.2, true), ElementsAre(base));
    EXPECT_THAT(NamesAround(-1.5, 0, 0.2, true), ElementsAre(base + 1));
    EXPECT_THAT(NamesAround(0, 1.5, 0.2, true), ElementsAre(base + 2));
    EXPECT_THAT(NamesAround(1.5, 0, 0.2, true), ElementsAre(base + 3));
    EXPECT_THAT(NamesAround(0, 0, 1, true), IsEmpty());
}

TEST_F(Drawing, AxesTurnWithTheObjectAndNormalsHaveTheirLength) {
    const int sphere = Add(PrimitiveSphere);
    Scene.AxesToggle(sphere, true);
    Scene.UpdateROT(sphere, 0, 0, 90);
    EXPECT_GT(Drawn().Crop(98, 45, 4, 20).Count({255, 96, 96}), 18);
    EXPECT_GT(Drawn().Crop(45, 98, 20, 4).Count({96, 255, 96}), 18);

    Scene.ShowNormals = true;
    Scene.NormalLength = 5;
    // The normals start at radius 3 and reach 3 + 5 = 8 units, which is pixel 180.
    EXPECT_GT(Drawn().Crop(172, 80, 6, 40).Count({0, 255, 255}), 0);
    EXPECT_EQ(Drawn().Crop(182, 0, 18, 200).Count({0, 255, 255}), 0);
}
