#include <limits>

#include "tests/core/scene/scene_fixture.h"

using testing::ElementsAre;
using Lists = SceneTest;
using Accessors = SceneTest;

TEST_F(Lists, ARestoreBringsBackTheSceneWithItsNames) {
    const int sphere = Add(PrimitiveSphere, {1, 2, 3}), torus = Add(PrimitiveTorus);
    Scene.UpdateName(sphere, "Ball");
    Scene.UpdateROT(sphere, 10, 20, 30);
    Scene.UpdateSIZ(sphere, 1, 2, 3);
    Scene.MaterialID(sphere, 5);
    SelectPoints(sphere, {7});
    const auto sphereGrid = Grid(sphere), torusGrid = Grid(torus);

    Scene.CopyList(ListCopyBuffer, ListScene, true);
    Scene.UpdateCOR(sphere, 9, 9, 9);
    Scene.Delete(torus);
    Scene.SelectList(ListCopyBuffer);
    EXPECT_EQ(Scene.GetCOR(sphere), (Point3d{1, 2, 3}));
    Scene.CopyList(ListScene, ListCopyBuffer, false);

    EXPECT_THAT(Scene.GetIDS(), ElementsAre(torus, sphere));
    EXPECT_EQ(Scene.GetName(sphere), "Ball");
    EXPECT_EQ(Scene.MaterialID(sphere), 5);
    EXPECT_EQ(Scene.CPSelID(sphere), 7);
    EXPECT_EQ(Grid(sphere), sphereGrid);
    EXPECT_EQ(Grid(torus), torusGrid);
    EXPECT_GT(Add(PrimitiveCurve), torus);
}

TEST_F(Lists, ACopyOfAnObjectNotYetDrawnStillGetsItsKnots) {
    const int tube = Add(PrimitiveTube);
    Scene.UpdateName(tube, "Pipe");
    const int copy = Scene.CreateDuplicate(tube);
    EXPECT_EQ(Grid(copy), Grid(tube));
    EXPECT_EQ(Scene.GetName(copy), "");
    EXPECT_EQ(Scene.CreateDuplicate(99), 0);
}

TEST_F(Lists, TheSelectionNamesOnlyActiveObjectsThatExist) {
    const int a = Add(PrimitiveCurve), b = Add(PrimitiveCurve), c = Add(PrimitiveCurve);
    EXPECT_TRUE(Scene.Active(a));
    EXPECT_EQ(Scene.SelectionTotal(), 0);
    Pick({a, a});
    EXPECT_EQ(Scene.SelectionTotal(), 1);

    Scene.CopyList(ListCopyBuffer, ListScene, true);
    Pick({a, b, Add(PrimitiveCurve)});
    Scene.CopyList(ListScene, ListCopyBuffer, false);
    EXPECT_EQ(Scene.SelectionTotal(), 1);

    Scene.Active(c, true);
    Scene.DeleteActive();
    EXPECT_THAT(Scene.GetIDS(), ElementsAre(b));
    EXPECT_EQ(Scene.SelectionTotal(), 0);
}

TEST_F(Accessors, WorldPointsAreScaledThenTurnedThenMoved) {
    const int id = Add(PrimitiveCurve, {10, 0, 0});
    Scene.UpdateSIZ(id, 2, 3, 1);
    Scene.UpdateROT(id, 0, 0, 90);
    EXPECT_NEAR(Scene.GetROT(id, AxisZ), 90, 1e-4);
    EXPECT_NEAR(Scene.CP(id, 1, AxisX), 7, 1e-6);
    EXPECT_THAT(Grid(id).back(), IsNear(Point3d{10, 4, 0}, 1e-6));

    Scene.CP(id, 3, 4, 2, 5);
    EXPECT_THAT(Scene.CP(id, 3), IsNear(Point3d{1, 2, 5}, 1e-6));
    SelectPoints(id, {3});
    Scene.CPDelta(id, 1, 0, -1);
    EXPECT_THAT(Grid(id).back(), IsNear(Point3d{5, 2, 4}, 1e-6));
    EXPECT_THAT(Scene.WCCP(id, 0), IsNear(Point3d{10, -4, 0}, 1e-6));

    Scene.UpdateVERT(id, 0, {11, 1, 1});
    EXPECT_EQ(Scene.CP(id, 0), (Point3d{1, 1, 1}));
    EXPECT_EQ(Scene.GetVERT(id, 0), (Point3d{11, 1, 1}));
}

TEST_F(Accessors, NothingThatIsNotFiniteGetsIn) {
    const float nan = std::numeric_limits<float>::quiet_NaN(),
                infinity = std::numeric_limits<float>::infinity();
    const int id = Add(PrimitiveSurface);
    const auto before = Grid(id);
    Scene.ActivateAllv(id);
    for (float bad : {nan, infinity}) {
        Scene.UpdateCOR(id, bad, 0, 0);
        Scene.UpdateROT(id, bad, 0, 0);
        Scene.UpdateSIZ(id, bad, 1, 1);
        Scene.CPDelta(id, bad, 0, 0);
        Scene.ChangeWeight(id, bad);
        Scene.H(id, 0, bad);
        Scene.Knot(id, 4, DirU, bad);
    }
    Scene.ReCalcTssPts(id);
    EXPECT_EQ(Grid(id), before);

    Scene.UpdateSIZ(id, 0, 1, 1);
    Scene.CP(id, 0, 5, 6, 7);
    EXPECT_EQ(Scene.CP(id, 0), (Point3d{-1.5, 6, 7}));
}

TEST_F(Accessors, AMissingIdReadsAsNothing) {
    Scene.UpdateName(3, "Ghost");
    EXPECT_EQ(Scene.GetName(3), "None");
    EXPECT_EQ(Counts(3), (GridSize{0, 0}));
    EXPECT_EQ(Scene.GetSIZ(3), Point3d{});
    EXPECT_EQ(Scene.MRM(3), nullptr);
    EXPECT_TRUE(Scene.WCTssPts(3).empty());
    EXPECT_FALSE(Scene.Extrude(3));
}
