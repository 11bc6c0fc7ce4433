#include "core/nurbs/knot.h"

#include "tests/core/nurbs/shapes.h"

using testing::DoubleEq;
using testing::Each;
using testing::ElementsAre;
using testing::Optional;

TEST(Knots, ParametersFollowThePoints) {
    const std::vector<Point3d> points{{0, 0, 0}, {1, 0, 0}, {1, 4, 0}, {1, 4, 4}, {1, 4, 5}};
    EXPECT_THAT(NURBS_Knot::Chord(points), Optional(ElementsAre(0, 0.1, 0.5, 0.9, 1)));
    EXPECT_THAT(NURBS_Knot::Centripetal(points), Optional(ElementsAre(0, 1 / 6.0, 0.5, 5 / 6.0, 1)));
    EXPECT_THAT(NURBS_Knot::Universal(points), Optional(ElementsAre(0, 0.2, 0.4, 0.6, 1)));
    EXPECT_EQ(NURBS_Knot::Chord(std::vector(3, points[1])), std::nullopt);
    EXPECT_THAT(NURBS_Knot::Average(3, {0, 0.25, 0.5, 0.75, 1}), ElementsAre(0, 0, 0, 0, 0.5, 1, 1, 1, 1));
}

TEST(Knots, MergingKeepsTheLargerMultiplicity) {
    const NURBS_Knot::Values a{0, 0, 0.5, 0.75, 1, 1}, b{0, 0, 0.5, 0.5, 1, 1};
    const NURBS_Knot::Values merged = NURBS_Knot::MergeKnotVectors(a, b);
    EXPECT_THAT(merged, ElementsAre(0, 0, 0.5, 0.5, 0.75, 1, 1));
    EXPECT_THAT(NURBS_Knot::Difference(a, merged), ElementsAre(0.5));
    EXPECT_THAT(NURBS_Knot::Difference({0, 0}, merged), ElementsAre(0.5, 0.5, 0.75, 1, 1));
}

TEST(Knots, ClampingRefiningAndSubdividingKeepTheShape) {
    for (Object_NURBS patch : AwkwardPatches()) {
        SCOPED_TRACE(testing::Message() << "orders " << patch.Orders[DirU] << ", " << patch.Orders[DirV]);
        const auto before = SampledGrid(patch);

        Object_NURBS subdivided = patch;
        ASSERT_TRUE(NURBS_Knot::Subdivide(&subdivided));
        EXPECT_GT(subdivided.Length[DirU], patch.Length[DirU]);
        EXPECT_GT(subdivided.Length[DirV], patch.Length[DirV]);
        EXPECT_THAT(SampledGrid(subdivided), SameShapeAs(before, 1e-5));

        for (Direction dir : Directions) {
            ASSERT_TRUE(NURBS_Knot::Clamp(&patch, dir));
            const int count = patch.Length[dir];
            const auto at = [&](double s) {
                return std::lerp(patch.Knots[dir].front(), patch.Knots[dir].back(), s);
            };
            ASSERT_TRUE(NURBS_Knot::Refine(&patch, {at(0.07), at(0.41), at(0.43), at(0.93)}, dir));
            EXPECT_EQ(patch.Length[dir], count + 4);
            EXPECT_THAT(SampledGrid(patch), SameShapeAs(before, 1e-5));
        }
        EXPECT_THAT(patch.CtlPts.front(), IsNear(before.front(), 1e-5));
    }
}

TEST(Knots, ASubdividedCircleStaysClosedAndPeriodic) {
    Object_NURBS circle = Primitive(PrimitiveCircle);
    const auto before = SampledGrid(Unweighted(circle));
    ASSERT_TRUE(NURBS_Knot::Subdivide(&circle));

    ASSERT_THAT(circle.Length, ElementsAre(19, 1));
    EXPECT_EQ(circle.KnotType(DirU), KnotsPeriodic);
    for (int i = 0; i < 23; ++i) EXPECT_EQ(circle.Knots[DirU][i], i);
    for (int i = 0; i < 3; ++i) EXPECT_THAT(circle.CtlPts[16 + i], IsNear(circle.CtlPts[i], 1e-6));
    EXPECT_THAT(circle.Weights, Each(DoubleEq(1)));
    EXPECT_THAT(SampledGrid(circle), SameShapeAs(before, 1e-6));
}

TEST(Knots, SubdivisionOfAHighOrderEndsAndKeepsTheShape) {
    std::vector<double> knots(60, 0.0);
    knots.resize(120, 1.0);
    Object_NURBS curve = WavyPatch({60, 2}, knots, {0, 0, 0});
    const auto before = Tessellated(curve);
    ASSERT_TRUE(NURBS_Knot::Subdivide(&curve));
    EXPECT_THAT(Tessellated(curve), SameShapeAs(before, 1e-4));
}
