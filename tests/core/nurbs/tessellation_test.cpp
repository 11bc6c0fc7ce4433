#include <functional>
#include <random>

#include "core/nurbs/generate.h"
#include "tests/core/nurbs/shapes.h"

using testing::Each;
using testing::ElementsAre;
using testing::Truly;

// A ring of eight cubic spans is round only to two thirds of a percent of its radius.
constexpr double CubicCircleError = 0.0067;

TEST(Primitives, TheSphereHasRadiusThreeAndItsPolesOnZ) {
    const std::vector<Point3d> grid = Tessellated(Primitive(PrimitiveSphere));
    ASSERT_EQ(grid.size(), 1600u);
    for (Point3d p : grid) EXPECT_NEAR(Norm(p), 3, 1e-6);
    EXPECT_THAT(grid.front(), IsNear(Point3d{0, 0, 3}, 1e-6));
    EXPECT_THAT(grid.back(), IsNear(Point3d{0, 0, -3}, 1e-6));
    EXPECT_LT(grid[5 * 40 + 20].y, 0) << "u runs clockwise";
}

TEST(Primitives, HaveTheirCountsKnotsAndPoints) {
    const Object_NURBS curve = Primitive(PrimitiveCurve), surface = Primitive(PrimitiveSurface);
    EXPECT_THAT(curve.Knots, ElementsAre(ElementsAre(0, 0, 0, 0, 1, 1, 1, 1), ElementsAre(0, 0, 0)));
    EXPECT_EQ(curve.CtlPts[1], (Point3d{-1, 1, 0}));
    EXPECT_THAT(SampledGrid(surface, {3, 3})[4], IsNear(Point3d{0, 0, 0.5625}, 1e-9));
    EXPECT_EQ(surface.CtlPts[1], (Point3d{-1.5, -0.5, 0}));

    const Object_NURBS tube = Primitive(PrimitiveTube), torus = Primitive(PrimitiveTorus);
    EXPECT_THAT(tube.Length, ElementsAre(11, 2));
    EXPECT_THAT(tube.Knots[DirU], ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14));
    EXPECT_EQ(tube.CtlPts[0], (Point3d{1, -1, -1}));
    EXPECT_DOUBLE_EQ(tube.Weights[0], std::sqrt(2) / 4);
    EXPECT_THAT(torus.Length, ElementsAre(11, 11));
    EXPECT_EQ(torus.CtlPts[10 * 11 + 10], (Point3d{0, 2, 0}));
    EXPECT_DOUBLE_EQ(torus.Weights[9 * 11 + 9], 0.125);
}

TEST(Primitives, TheCircleIsClosedWithRadiusOne) {
    const std::vector<Point3d> grid = Tessellated(Primitive(PrimitiveCircle));
    EXPECT_THAT(grid.front(), IsNear(grid.back(), 1e-6));
    for (Point3d p : grid) ASSERT_NEAR(Norm(p), 1, CubicCircleError);
}

TEST(Primitives, TheTorusHasRadiiThreeAndOne) {
    for (Point3d p : Tessellated(Primitive(PrimitiveTorus)))
        ASSERT_NEAR(std::hypot(std::hypot(p.x, p.y) - 3, p.z), 1, 5 * CubicCircleError);
}

TEST(Tessellation, FollowsTheDefinitionOverTheRealDomain) {
    std::vector<Object_NURBS> objects = AwkwardPatches();
    for (Object_NURBS& patch : objects)
        for (int k = 0; k < patch.PointCount(); ++k) patch.Weights[k] = 1 + 0.7 * std::sin(3 * k);
    for (int code = 0; code < PrimitiveCount; ++code) objects.push_back(Primitive(PrimitiveCode(code)));

    for (Object_NURBS& object : objects) {
        object.Tess = {14, 9};
        EXPECT_THAT(Tessellated(object), SameShapeAs(SampledGrid(object, object.Tess), 2e-6));
    }
}

TEST(Tessellation, AnUpdateGivesWhatAFullEvaluationGives) {
    Object_NURBS torus = Primitive(PrimitiveTorus);
    const std::vector<std::function<void()>> edits = {
        [] {},
        [&] { torus.CtlPts[60].z += 2; },
        [&] { torus.CtlPts[0].z += 2; },
        [&] { torus.Weights[120] = 5; },
        [&] { torus.CtlPts[40].x += 1, torus.Weights[40] = 3; },
        [&] { torus.CtlPts[21].y += 1, torus.CtlPts[78].y -= 1; },
        [&] { std::fill_n(torus.Weights.begin(), 66, 0.0); },
        [&] { std::fill_n(torus.Weights.begin(), 66, 1.0); },
        [&] {
            torus.Tess = {41, 39};
        },
        [&] { torus.Knots[DirV][6] = 6.5; },
        [&] { torus.Order(DirU, 3), torus.Order(DirV, 5), NURBS_Generate::KnotVector(&torus); },
        [&] {
            torus.Tess = {2, 2};
        },
        [&] { torus.CtlPts[60].z += 2; },
    };
    for (std::size_t step = 0; step < edits.size(); ++step) {
        edits[step]();
        NURBS_Generate::Surface(&torus);
        EXPECT_THAT(torus.TssPts, SameShapeAs(Tessellated(torus), 1e-12)) << "step " << step;
    }
}

TEST(Tessellation, IsFiniteWhateverTheWeightsKnotsAndOrders) {
    std::mt19937 random(1);
    const double values[] = {0, 0, 1, 1, -1, 2, 0.5, 1e-40, 3e38, -3e38};
    for (int round = 0; round < 300; ++round) {
        Object_NURBS patch = AwkwardPatches()[round % 5];
        patch.Tess = {7, 7};
        patch.Order(DirU, 1 + random() % 10);
        for (std::vector<double>* numbers : {&patch.Weights, &patch.Knots[DirU], &patch.Knots[DirV]})
            for (double& number : *numbers) number = values[random() % std::size(values)];
        ASSERT_THAT(Tessellated(patch), Each(Truly([](Point3d p) { return IsFinite(p); }))) << round;
    }
}
