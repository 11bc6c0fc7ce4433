/*
 * Raises and lowers the degree of patches and compares points sampled before and after, since the
 * same shape then has other control points. Refused edits are checked for their reason and for
 * leaving the patch as it was.
 */
#include "core/nurbs/degree.h"

#include <functional>

#include "tests/core/nurbs/shapes.h"

using testing::Each;
using testing::ElementsAre;

TEST(Degree, ElevationKeepsTheShapeAndReductionUndoesIt) {
    for (const Object_NURBS& original : AwkwardPatches()) {
        // Each direction alone, then both at once.
        for (auto [du, dv] : {std::pair{1, 0}, {0, 2}, {3, 3}}) {
            SCOPED_TRACE(testing::Message() << "orders " << original.Orders[DirU] << ", "
                                            << original.Orders[DirV] << " by " << du << ", " << dv);
            Object_NURBS patch = original;
            ASSERT_TRUE(NURBS_Degree::Elevate(&patch, du, dv));
            EXPECT_THAT(patch.Orders, ElementsAre(original.Orders[DirU] + du, original.Orders[DirV] + dv));
            EXPECT_THAT(SampledGrid(patch), SameShapeAs(SampledGrid(original), 1e-5));

            if (original.Orders[DirV] == 1) continue;  // degree 0 is no goal of a reduction
            ASSERT_TRUE(NURBS_Degree::Reduce(&patch, du, dv));
            EXPECT_EQ(patch.Orders, original.Orders);
            EXPECT_EQ(patch.Length, original.Length);
            // The bound is looser than after the elevation, because a reduction in general only
            // approximates.
            EXPECT_THAT(SampledGrid(patch), SameShapeAs(SampledGrid(original), 1e-3));
        }
    }
}

TEST(Degree, ElevationRepeatsEveryKnotOnceMore) {
    Object_NURBS curve = WavyPatch({4, 2}, {0, 0, 0, 0, 1, 2, 2, 2, 2}, {0, 0, 0});
    ASSERT_TRUE(NURBS_Degree::Elevate(&curve, 1, 0));
    EXPECT_THAT(curve.Length, ElementsAre(7, 1));
    // The order goes from 4 to 5 and each distinct knot gains one: 0 goes from four to five, 1
    // from one to two. With 7 points that makes 7 + 5 = 12 knots.
    EXPECT_THAT(curve.Knots[DirU], ElementsAre(0, 0, 0, 0, 0, 1, 1, 2, 2, 2, 2, 2));
}

TEST(Degree, APeriodicDirectionIsClampedFirst) {
    Object_NURBS torus = Primitive(PrimitiveTorus);
    // The elevated torus has the shape without weights, so the reference is sampled without them.
    const auto before = SampledGrid(Unweighted(torus));
    ASSERT_TRUE(NURBS_Degree::Elevate(&torus, 1, 0));
    EXPECT_THAT(torus.KnotTypes, ElementsAre(KnotsOpen, KnotsPeriodic));
    // Only the raised direction gives up its periodic knots.
    EXPECT_THAT(torus.CyclicFlags, ElementsAre(false, true));
    EXPECT_THAT(SampledGrid(torus), SameShapeAs(before, 1e-5));

    // Evenly spaced points make a straight line, which a lower degree holds exactly.
    Object_NURBS line = Unweighted(Primitive(PrimitiveCircle));
    for (int k = 0; k < line.PointCount(); ++k) line.CtlPts[k] = {double(k), 0, 0};
    const auto straight = SampledGrid(line);
    ASSERT_TRUE(NURBS_Degree::Reduce(&line, 1, 0));
    EXPECT_THAT(SampledGrid(line), SameShapeAs(straight, 1e-2));
}

TEST(Degree, ReductionResetsTheWeightsAndKeepsTheEnds) {
    Object_NURBS sphere = Primitive(PrimitiveSphere);
    ASSERT_TRUE(NURBS_Degree::Reduce(&sphere, 1, 1));
    EXPECT_THAT(sphere.Length, ElementsAre(5, 3));
    EXPECT_THAT(sphere.Weights, Each(1.0));
    // Points are stored with v running fastest, so index 1 is the second of the first row of
    // three, on the equator, and the last is a pole.
    EXPECT_EQ(sphere.CtlPts[1], (Point3d{3, 0, 0}));
    EXPECT_EQ(sphere.CtlPts.back(), (Point3d{0, 0, -3}));
}

TEST(Degree, AReductionThatWouldBeFarOffGivesUpAndChangesNothing) {
    // A curve of one span and one with an inner knot give up with different messages; the second
    // prints a number.
    const struct {
        Object_NURBS Curve;
        const char* Message;
    } cases[] = {{WavyPatch({3, 2}, {0, 0, 0, 1, 1, 1}, {0, 0, 0}), "bail!\n"},
                 {WavyPatch({3, 2}, {0, 0, 0, 1, 2, 2, 2}, {0, 0, 0}), "bail: [0-9.]+\n"}};
    for (auto [curve, message] : cases) {
        // The ends stay put. The inner points, at a height of 300, make a bulge that straight
        // pieces can't follow.
        for (int k = 1; k + 1 < curve.PointCount(); ++k) curve.CtlPts[k].z = 300;
        const Object_NURBS before = curve;
        testing::internal::CaptureStdout();
        EXPECT_FALSE(NURBS_Degree::Reduce(&curve, 1, 0));
        EXPECT_THAT(testing::internal::GetCapturedStdout(), testing::MatchesRegex(message));
        EXPECT_TRUE(SameGeometry(curve, before));
    }
}

TEST(Degree, WhatCantBeDoneAnswersWhyAndLeavesTheTellingToTheCaller) {
    Object_NURBS far = WavyPatch({3, 2}, {0, 0, 0, 1, 1, 1}, {0, 0, 0});
    for (int k = 1; k + 1 < far.PointCount(); ++k) far.CtlPts[k].z = 300;
    // The surface has order 4, so 61 more makes 65, just past the limit, and 3 less makes degree
    // 0.
    const struct {
        Object_NURBS Patch;
        std::function<EditResult(Object_NURBS&)> Edit;
        const char* Reason;
    } cases[] = {
        {Primitive(PrimitiveSurface), [](Object_NURBS& p) { return NURBS_Degree::Elevate(&p, 61, 0); },
         "above 64"},
        {Primitive(PrimitiveSurface), [](Object_NURBS& p) { return NURBS_Degree::Reduce(&p, 0, 3); },
         "below 1"},
        {far, [](Object_NURBS& p) { return NURBS_Degree::Reduce(&p, 1, 0); }, "too far off"},
    };
    for (auto [patch, edit, reason] : cases) {
        SCOPED_TRACE(reason);
        const Object_NURBS before = patch;
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        const EditResult result = edit(patch);
        // What goes to standard output is dropped; only standard error must stay empty, since the
        // reason travels in the result.
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        ASSERT_FALSE(result);
        EXPECT_THAT(result.Reason, testing::HasSubstr(reason));
        EXPECT_TRUE(SameGeometry(patch, before));
    }
}
