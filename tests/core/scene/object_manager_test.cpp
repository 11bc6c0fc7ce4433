#include <limits>

#include "tests/core/scene/scene_fixture.h"

using testing::ElementsAre;
using Lists = SceneTest;
using Accessors = SceneTest;
using Modes = SceneTest;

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

TEST_F(Lists, WhatIsDrawnSelectedIsWhatTheEditsTakeInTheOrderItWasSelected) {
    // Each builds a scene and gives the objects that must be selected, the one selected last first.
    const std::pair<const char*, std::function<std::vector<int>()>> cases[] = {
        {"made",
         [&] {
             const int a = Add(PrimitiveCurve), b = Add(PrimitiveCurve), c = Add(PrimitiveCurve);
             return std::vector{c, b, a};
         }},
        {"made alone, then the others added",
         [&] {
             const int a = Add(PrimitiveCurve), b = Add(PrimitiveCurve);
             Scene.DeactivateAllo();
             const int c = Add(PrimitiveCurve);
             Scene.Active(a, true), Scene.Active(b, true);
             return std::vector{b, a, c};
         }},
        {"picked again",
         [&] {
             const int a = Add(PrimitiveCurve), b = Add(PrimitiveCurve);
             Scene.Active(a, true);
             return std::vector{b, a};
         }},
        {"deselected and deleted",
         [&] {
             const int a = Add(PrimitiveCurve), b = Add(PrimitiveCurve), c = Add(PrimitiveCurve),
                       d = Add(PrimitiveCurve);
             Scene.Active(b, false);
             Scene.Delete(c);
             return std::vector{d, a};
         }},
        {"duplicated",
         [&] {
             const int a = Add(PrimitiveCurve), b = Add(PrimitiveCurve);
             Scene.Active(a, false);
             return std::vector{Scene.CreateDuplicate(a), b};
         }},
        {"restored after a cancel",
         [&] {
             const int a = Add(PrimitiveCurve), b = Add(PrimitiveCurve), c = Add(PrimitiveCurve);
             Scene.Active(b, false), Scene.Active(b, true);
             Scene.CopyList(ListCopyBuffer, ListScene, true);
             Pick({c, a});
             Scene.Delete(b);
             Scene.CopyList(ListScene, ListCopyBuffer, false);
             return std::vector{b, c, a};
         }},
        {"lofted",
         [&] {
             const int kept = Add(PrimitiveSurface);
             Scene.Active(kept, false);
             for (int k = 0; k < 3; ++k) Add(PrimitiveCurve, {0, 0, double(k)});
             Scene.Loft(3);
             return std::vector{Scene.CurrentID};
         }},
        {"blended",
         [&] {
             const int a = Add(PrimitiveSurface, {4, 0, 0}), b = Add(PrimitiveSurface);
             Scene.Edge(a, EdgeFirstRow, true), Scene.Edge(b, EdgeLastRow, true);
             Scene.Blend(false);
             return std::vector{Scene.GetIDS().front(), b, a};
         }},
    };
    for (const auto& [what, build] : cases) {
        SCOPED_TRACE(what);
        Scene.Purge();
        const std::vector<int> selected = build();
        EXPECT_THAT(Scene.Selection(), testing::ElementsAreArray(selected));
        for (int id : Scene.GetIDS())
            EXPECT_EQ(Scene.Active(id), std::ranges::count(selected, id) == 1) << id;

        std::vector<int> others = Scene.GetIDS();
        std::erase_if(others, [&](int id) { return std::ranges::count(selected, id) == 1; });
        Scene.DeleteActive();
        EXPECT_EQ(Scene.GetIDS(), others);
        EXPECT_EQ(Scene.SelectionTotal(), 0);
    }
}

TEST_F(Lists, TheCurrentObjectIsASelectedOneOrNone) {
    // Each builds a scene of a, b and c, made and so selected in that order, with c current, deselects by
    // one road or another, and gives the object that must be current then.
    int a = 0, b = 0, c = 0;
    const std::pair<const char*, std::function<int()>> cases[] = {
        {"another deselected", [&] { return Scene.Active(a, false), c; }},
        {"it deselected", [&] { return Scene.Active(c, false), b; }},
        {"it deselected after a was selected again",
         [&] { return Scene.Active(a, false), Scene.Active(a, true), Scene.Active(c, false), a; }},
        {"all deselected", [&] { return Scene.DeactivateAllo(), 0; }},
        {"it deleted", [&] { return Scene.Delete(c), b; }},
        {"the selected deleted", [&] { return Scene.Active(b, false), Scene.DeleteActive(), 0; }},
        {"all cleared", [&] { return Scene.Purge(), 0; }},
        {"a backup restored that has no c",
         [&] {
             Scene.Delete(c);
             Scene.CopyList(ListCopyBuffer, ListScene, true);
             Scene.CurrentID = Add(PrimitiveCurve);
             Scene.CopyList(ListScene, ListCopyBuffer, false);
             return b;
         }},
        {"lofted", [&] { return Scene.Loft(3), Scene.GetIDS().front(); }},
    };
    for (const auto& [road, deselect] : cases) {
        SCOPED_TRACE(road);
        Scene.Purge();
        a = Add(PrimitiveCurve), b = Add(PrimitiveCurve, {0, 0, 1}), c = Add(PrimitiveCurve, {0, 0, 2});
        Scene.CurrentID = c;
        const int current = deselect();
        EXPECT_EQ(Scene.CurrentID, current);
        EXPECT_TRUE(current == 0 || Scene.Active(current));
    }
}

TEST_F(Lists, ThreeCurvesMadeInARowLoftInTheOrderTheyWereMade) {
    const int first = Add(PrimitiveCurve, {0, 0, 0}), second = Add(PrimitiveCurve, {0, 0, 1}),
              third = Add(PrimitiveCurve, {0, 0, 2});
    Scene.Loft(2);
    ASSERT_THAT(Scene.GetIDS(), ElementsAre(Scene.CurrentID));
    const auto grid = Grid(Scene.CurrentID);
    EXPECT_NEAR(grid.front().z, 2, 1e-6) << "the curve made last comes first";
    EXPECT_NEAR(grid[39].z, 0, 1e-6);
    EXPECT_FALSE(Scene.Exists(first) || Scene.Exists(second) || Scene.Exists(third));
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

TEST_F(Accessors, ObjectsAndMaterialsHoldTheFirst63CharactersOfAName) {
    const int object = Add(PrimitiveCurve), material = Materials.Create("Steel");
    const std::pair<const char*, std::function<std::string(const std::string&)>> roads[] = {
        {"an object's name",
         [&](const std::string& name) { return Scene.UpdateName(object, name), Scene.GetName(object); }},
        {"a new material",
         [&](const std::string& name) { return Materials.GetName(Materials.Create(name)); }},
        {"a renamed material",
         [&](const std::string& name) {
             return Materials.SetName(material, name), Materials.GetName(material);
         }},
    };
    const std::string whole(63, 'w'), longer = std::string(63, 'l') + std::string(37, 'x');
    for (const auto& [road, held] : roads) {
        SCOPED_TRACE(road);
        EXPECT_EQ(held(whole), whole);
        EXPECT_EQ(held(longer), longer.substr(0, 63));
    }
}

TEST_F(Modes, TheModeOfATransformSaysWhatRunsAndEveryEndSwitchesItOff) {
    Scene.Mode(ModeEdit, true);
    const std::pair<const char*, std::function<void()>> ends[] = {
        {"its mode switched off", [&] { Scene.Mode(ModeSize, false); }},
        {"Finish", [&] { Scene.Transform.Finish(); }},
        {"Cancel", [&] { Scene.Transform.Cancel(); }},
    };
    for (const auto& [name, end] : ends) {
        SCOPED_TRACE(name);
        Scene.Mode(ModeGrab, true);
        EXPECT_EQ(Scene.Transform.Kind(), ModeGrab);
        Scene.Transform.Start(ModeSize, std::nullopt);
        EXPECT_FALSE(Scene.Mode(ModeGrab));
        EXPECT_TRUE(Scene.Mode(ModeSize));
        end();
        EXPECT_FALSE(Scene.Transform.Kind() || Scene.Transform.HasMoved());
        for (ModeBit mode : {ModeGrab, ModeRotate, ModeSize}) EXPECT_FALSE(Scene.Mode(mode));
        EXPECT_TRUE(Scene.Mode(ModeEdit));
    }
}
