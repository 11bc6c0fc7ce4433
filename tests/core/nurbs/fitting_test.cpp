/*
 * Checks that interpolated curves pass through their points, that coincident points leave the
 * input unchanged, and that a rebuilt torus stays closed.
 */
#include "core/nurbs/fitting.h"

#include "core/nurbs/knot.h"
#include "tests/core/nurbs/shapes.h"

using testing::ElementsAre;

TEST(Fitting, TheCurvePassesThroughItsPoints) {
    // Universal parameters are i / n, so sample i of n + 1 falls on point i. Long lines have their own
    // solver.
    for (auto [n, p] : {std::pair{4, 3}, {9, 1}, {12, 4}, {300, 3}}) {
        std::vector<Point3d> points;
        for (int i = 0; i < n; ++i) points.push_back({std::cos(i), std::sin(i), 0.1 * i});

        Object_NURBS curve;
        curve.Orders = {p + 1, 2};
        curve.SetLength(n, 1);
        curve.CtlPts = points;
        // Points go in and control points come out in the same vector.
        NURBS_Fitting::GlobalInterpCurve(curve.CtlPts, p, curve.Knots[DirU], ParamUniversal);

        std::vector<Point3d> samples = SampledGrid(curve, {n + 1, 2}), atParameters;
        // The grid has two samples across, hence the factor 2, and the last point is at parameter
        // 1. For n = 4 the points fall on samples 0, 1, 2 and 4, at indices 0, 2, 4 and 8.
        for (int i = 0; i < n; ++i) atParameters.push_back(samples[2 * (i == n - 1 ? n : i)]);
        EXPECT_THAT(atParameters, SameShapeAs(points, 1e-6)) << n << " points of degree " << p;
    }
}

TEST(Fitting, CoincidentPointsAreLeftAsTheyAre) {
    // Points 1 and 2 are equal, so by chord length they would share a parameter and the system
    // would have no unique solution.
    const std::vector<Point3d> points{{0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {2, 1, 0}, {3, 0, 0}};
    for (Parameterisation param : {ParamChord, ParamCentripetal}) {
        std::vector<Point3d> q = points;
        NURBS_Knot::Values knots;
        NURBS_Fitting::GlobalInterpCurve(q, 3, knots, param);
        EXPECT_EQ(q, points);
    }
}

TEST(Fitting, ARebuiltTorusIsOpenWithItsSeamShut) {
    Object_NURBS torus = Primitive(PrimitiveTorus);
    ASSERT_TRUE(NURBS_Fitting::GlobalInterp(&torus, &torus, 9, 12, ParamCentripetal));
    ASSERT_THAT(torus.Length, ElementsAre(9, 12));
    EXPECT_THAT(torus.KnotTypes, ElementsAre(KnotsOpen, KnotsOpen));
    EXPECT_THAT(torus.CyclicFlags, ElementsAre(false, false));
    EXPECT_TRUE(torus.RecalcKnots);
    EXPECT_THAT(torus.Tess, ElementsAre(40, 40));
    // The seam now rests on equal points: the first row of 12 and the ninth, which starts at 8 *
    // 12 = 96.
    for (int j = 0; j < 12; ++j) EXPECT_THAT(torus.CtlPts[j], IsNear(torus.CtlPts[8 * 12 + j], 1e-5));
}
