/*
 * Puts a scene through edits that reshape or join objects and compares counts, orders, knots,
 * control points and the tessellated grid with expected values. A test adds primitives through the
 * fixture, selects points, objects or edges and runs the edit; one that can't be done goes through
 * ExpectRefused, which compares the state before and after. Points of a net or a grid are numbered
 * with V fastest: the row along U times the count along V, plus the column. A new object stands at
 * the front of the scene's ids, where the tests look up a blend.
 */
#include <random>

#include "tests/core/scene/scene_fixture.h"

using testing::ElementsAre;

class ShapeEdits : public SceneTest {
protected:
    /// Runs an edit that must say in one line why it can't be done, and leave the object and the list alone.
    void ExpectRefused(int id, const std::function<void()>& edit) {
        const auto state = [&] { return std::tuple(Counts(id), Orders(id), Grid(id), Scene.GetIDS()); };
        const auto before = state();
        testing::internal::CaptureStderr();
        edit();
        // MatchesRegex has to match the whole text, so silence, a second line or a missing line
        // end fails as well.
        EXPECT_THAT(testing::internal::GetCapturedStderr(),
                    testing::MatchesRegex("Nothing changed: [^\n]*\n"));
        // Recalculating by force shows a net that was changed without being marked, which
        // ReCalcMarked in Grid would pass over.
        Scene.ReCalcTssPts(id);
        EXPECT_TRUE(state() == before);
    }

    int AddNet(GridSize counts) {
        const int id = Add(PrimitiveSurface);
        for (Direction dir : Directions) Scene.Length(id, dir, counts[dir]);
        return id;
    }
};

TEST_F(ShapeEdits, ExtrudeDoublesABoundaryAndDeExtrudeTakesItAway) {
    // For the last column of the 4 by 4 net, point 7 (row 1, column 3) reappears in row 1, column
    // 4 of five, so at 1 * 5 + 4 = 9. At a first row or column the outer copy comes before the
    // rest.
    const struct {
        std::vector<int> Selected, Outer;
        GridSize Counts, OrdersAfterwards;
    } cases[] = {{{3, 7, 11, 15}, {4, 9, 14, 19}, {4, 5}, {4, 3}},
                 {{0, 4, 8, 12}, {0, 5, 10, 15}, {4, 5}, {4, 3}},
                 {{0, 1, 2, 3}, {0, 1, 2, 3}, {5, 4}, {3, 4}},
                 {{12, 13, 14, 15}, {16, 17, 18, 19}, {5, 4}, {3, 4}}};
    for (const auto& c : cases) {
        const int id = Add(PrimitiveSurface), original = Add(PrimitiveSurface);
        for (int k = 0; k < 16; ++k) Scene.H(id, k, 1 + k);
        SelectPoints(id, c.Selected);

        ASSERT_TRUE(Scene.Extrude(id));
        ASSERT_EQ(Counts(id), c.Counts);
        EXPECT_EQ(Scene.CPSel(id), 4);
        for (int k = 0; k < 4; ++k) {
            EXPECT_TRUE(Scene.CheckACTv(id, c.Outer[k]));
            EXPECT_EQ(Scene.CP(id, c.Outer[k]), Scene.CP(original, c.Selected[k]));
            EXPECT_EQ(Scene.H(id, c.Outer[k]), 1 + c.Selected[k]);
        }
        // Five points of order 4 have 9 knots: four at each end and one between.
        EXPECT_THAT(Knots(id, c.Counts[DirU] == 5 ? DirU : DirV), ElementsAre(0, 0, 0, 0, 1, 2, 2, 2, 2));

        // The extruded boundary is still selected, so only it moves. The comparison with the
        // original below then shows that DeExtrude took away the moved copy and not its neighbour.
        Scene.CPDelta(id, 0, 0, 5);
        ASSERT_TRUE(Scene.DeExtrude(id));
        EXPECT_EQ(Orders(id), c.OrdersAfterwards);
        EXPECT_EQ(Scene.CPSel(id), 0);
        for (int k = 0; k < 16; ++k) {
            EXPECT_EQ(Scene.CP(id, k), Scene.CP(original, k));
            EXPECT_EQ(Scene.H(id, k), 1 + k);
        }
    }
}

TEST_F(ShapeEdits, OnlyAWholeBoundaryAndNothingElseExtrudes) {
    const int surface = Add(PrimitiveSurface);
    for (const std::vector<int>& points : {std::vector<int>{}, {0, 1, 2}, {0, 1, 2, 3, 4}, {4, 5, 6, 7}}) {
        SelectPoints(surface, points);
        ExpectRefused(surface, [&] { EXPECT_FALSE(Scene.Extrude(surface)); });
        ExpectRefused(surface, [&] { EXPECT_FALSE(Scene.DeExtrude(surface)); });
    }

    const int curve = Add(PrimitiveCurve);
    SelectPoints(curve, {0});
    ASSERT_TRUE(Scene.Extrude(curve));
    // All five points make up the curve's only column. Taking it away would leave no net, but
    // doubling it is allowed and turns the curve into a sheet of 5 by 2.
    Scene.ActivateAllv(curve);
    ExpectRefused(curve, [&] { EXPECT_FALSE(Scene.DeExtrude(curve)); });
    ASSERT_TRUE(Scene.Extrude(curve));
    EXPECT_EQ(Counts(curve), (GridSize{5, 2}));
}

TEST_F(ShapeEdits, MirroringAndCentringWorkOnTheLocalNet) {
    const int id = Add(PrimitiveSurface);
    Scene.MirrorObject(id, AxisZ);
    const auto before = Grid(id);
    Scene.CenterCOR(id);
    Scene.CenterPoints(id);
    EXPECT_EQ(Scene.GetCOR(id), (Point3d{0, 0, -0.5}));
    EXPECT_THAT(Grid(id), SameShapeAs(before, 1e-6));
}

TEST_F(ShapeEdits, RebuildMeetsTheCountsAndOrdersNearTheOldShape) {
    const int surface = Add(PrimitiveSurface), curve = Add(PrimitiveCurve);
    const auto surfaceBefore = Grid(surface), curveBefore = Grid(curve);

    Scene.Rebuild(surface, 6, 7, 5, 3, ParamChord);
    EXPECT_EQ(Counts(surface), (GridSize{6, 7}));
    EXPECT_EQ(Orders(surface), (GridSize{5, 3}));
    EXPECT_THAT(Knots(surface, DirV), ElementsAre(0, 0, 0, 1, 2, 3, 4, 5, 5, 5));
    EXPECT_THAT(Grid(surface), SameShapeAs(surfaceBefore, 0.25));
    EXPECT_THAT(Grid(surface).back(), IsNear(surfaceBefore.back(), 1e-6));

    // Three points can't carry order 4, so the count is raised to 4; along V a single point stays
    // single even with order 2.
    Scene.Rebuild(curve, 3, 1, 4, 2, ParamChord);
    EXPECT_EQ(Counts(curve), (GridSize{4, 1})) << "fewer points than the order";
    Scene.Rebuild(curve, 5, 1, 4, 2, ParamCentripetal);
    EXPECT_EQ(Counts(curve), (GridSize{5, 1}));
    EXPECT_THAT(Grid(curve), SameShapeAs(curveBefore, 0.1));
}

TEST_F(ShapeEdits, ALoftOfASurfaceOrOfWhatRoundingWouldRuinIsRefused) {
    const int steep = Add(PrimitiveCurve), steeper = AddNet({17, 1}), tube = Add(PrimitiveTube);
    for (int i = 0; i < 5; ++i) Scene.Subdivide(steep);
    Scene.ChangeOrder(steep, 16, DirU);
    Scene.ChangeOrder(steeper, 17, DirU);
    // The second round swaps in a tube, which is a surface. Both rounds pick three sections, so
    // their number isn't what is refused.
    for (int section : {steep, tube}) {
        Pick({steeper, section, Add(PrimitiveCurve)});
        ExpectRefused(section, [&] { Scene.Loft(3); });
    }
}

TEST_F(ShapeEdits, TwoTubesBlendToAClosedSleeve) {
    // The facing rims lie at z = 5 and z = 1. The blend starts on the newer tube, at the front of
    // the list, though its edge is flagged last.
    Scene.Edge(Add(PrimitiveTube, {0, 0, 6}), EdgeFirstColumn, true);
    Scene.Edge(Add(PrimitiveTube), EdgeLastColumn, true);
    Scene.Blend(false);
    const auto grid = Grid(Scene.GetIDS().front());
    for (int i = 0; i < 40; ++i) EXPECT_THAT(grid[i * 40], IsNear(grid[i * 40 + 39], 1e-5));
    for (Point3d p : grid) ASSERT_NEAR(std::hypot(p.x, p.y), 1.09, 0.091);
    EXPECT_NEAR(grid.front().z, 1, 1e-5);
    EXPECT_NEAR(grid.back().z, 5, 1e-5);
}

TEST_F(ShapeEdits, ThreeCirclesLoftToAClosedTube) {
    Pick({Add(PrimitiveCircle, {0, 0, 0}), Add(PrimitiveCircle, {0, 0, 1}), Add(PrimitiveCircle, {0, 0, 2})});
    // Order 9 is more than three sections can carry, so it comes down to 3: the loft has 3 + 3
    // knots along V and none inside.
    Scene.Loft(9);
    const int tube = Scene.CurrentID;
    ASSERT_THAT(Scene.GetIDS(), ElementsAre(tube));
    EXPECT_THAT(Scene.Selection(), ElementsAre(tube));
    EXPECT_THAT(Knots(tube, DirU), ElementsAre(0, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 8, 8, 8));
    EXPECT_THAT(Knots(tube, DirV), ElementsAre(0, 0, 0, 1, 1, 1));

    const auto grid = Grid(tube);
    for (int j = 0; j < 40; ++j) EXPECT_THAT(grid[j], IsNear(grid[39 * 40 + j], 1e-6));
    for (int k = 0; k < 1600; ++k) {
        EXPECT_NEAR(std::hypot(grid[k].x, grid[k].y), 1.09, 0.091);  // a circle without its weights
        EXPECT_NEAR(grid[k].z, 2 - 2 * (k % 40) / 39.0, 1e-6) << "the last picked section comes first";
    }
}

TEST_F(ShapeEdits, ALoftStartsAndEndsOnSectionsOfAnyOrderCountAndLayout) {
    const int fine = Add(PrimitiveCurve, {0, 0, 3});
    for (int i = 0; i < 8; ++i) Scene.Subdivide(fine);
    const int alongV = Add(PrimitiveSurface);
    // Each pass takes away the first row, and the selection with it, so the points are selected
    // anew. Three passes leave one row of four points that runs along V.
    for (int rows = 4; rows > 1; --rows) {
        SelectPoints(alongV, {0, 1, 2, 3});
        Scene.DeExtrude(alongV);
    }
    Scene.ChangeOrder(alongV, 3, DirV);
    Scene.UpdateROT(alongV, 0, 0, -90);
    const auto first = Grid(alongV), last = Grid(fine);

    Pick({fine, Add(PrimitiveCurve, {0, 0, 2})});
    ExpectRefused(fine, [&] { Scene.Loft(2); });
    ASSERT_EQ(Scene.ObjNum(), 3) << "two sections are too few";
    Pick({fine, Scene.GetIDS().front(), Add(PrimitiveCurve, {0, 0, 1}), alongV});
    Scene.Loft(2);

    const int loft = Scene.CurrentID;
    EXPECT_EQ(Orders(loft), (GridSize{4, 2}));
    EXPECT_THAT(Knots(loft, DirV), ElementsAre(0, 0, 1 / 3.0, 2 / 3.0, 1, 1));
    const auto grid = Grid(loft);
    for (int i = 0; i < 40; ++i) {
        EXPECT_THAT(grid[i * 40], IsNear(first[i], 1e-5));
        EXPECT_THAT(grid[i * 40 + 39], IsNear(last[i * 40], 1e-5));
    }
}

TEST_F(ShapeEdits, ABlendLeavesBothEdgesAlongTheirTangents) {
    for (bool twist : {false, true}) {
        Scene.Purge();
        const int right = Add(PrimitiveSurface, {4, 0, 0}), left = Add(PrimitiveSurface);
        Scene.Edge(left, EdgeLastRow, true);
        Scene.Blend(twist);
        ASSERT_EQ(Scene.ObjNum(), 2) << "one edge is too few";
        Scene.Edge(right, EdgeFirstRow, true);
        Scene.Blend(twist);

        const int blend = Scene.GetIDS().front();
        ASSERT_EQ(Counts(blend), (GridSize{8, 4}));
        EXPECT_FALSE(Scene.Edge(left, EdgeLastRow));
        // The edges lie at x = 1.5 and x = 2.5, so half the gap is 0.5. The steepest tangent runs
        // along (1, 0, -1) and gets that length, which makes each part 0.5 / sqrt(2), about 0.354.
        // One scale serves the whole edge: at the flat corner the tangent (1, 0, 0) moves the
        // point by 0.354 too, not by 0.5.
        const double step = 0.5 / std::sqrt(2);  // half the gap, along the steepest tangent
        EXPECT_THAT(Scene.CP(blend, 1), IsNear(Point3d{1.5, -0.5, 0}, 1e-6));
        EXPECT_THAT(Scene.CP(blend, 3 * 4 + 1), IsNear(Point3d{1.5 + step, -0.5, -step}, 1e-6));
        // Row 4 begins the half that belongs to the right edge. A twist runs along that edge
        // backwards, so column 0 lands at y = 1.5.
        EXPECT_THAT(Scene.CP(blend, 4 * 4), IsNear(Point3d{2.5 - step, twist ? 1.5 : -1.5, 0}, 1e-6));
        EXPECT_THAT(Grid(blend).back(), IsNear(Point3d{2.5, twist ? -1.5 : 1.5, 0}, 1e-6));
    }
}

TEST_F(ShapeEdits, CurvesBlend) {
    const int surface = Add(PrimitiveSurface);
    const int curve = Add(PrimitiveCurve, {0, 5, 0});
    Scene.Edge(curve, EdgeFirstColumn, true);
    Scene.Edge(surface, EdgeLastColumn, true);
    Scene.Blend(false);
    const int sheet = Scene.GetIDS().front();
    // A curve's column has no neighbour to give a tangent, so all four rows on its side coincide
    // with the curve.
    for (int k = 0; k < 16; ++k) EXPECT_THAT(Scene.CP(sheet, k), IsNear(Scene.WCCP(curve, k % 4), 1e-6));

    Scene.Edge(curve, EdgeLastRow, true);
    Scene.Edge(Add(PrimitiveCurve, {9, 5, 0}), EdgeFirstRow, true);
    Scene.Blend(false);
    EXPECT_EQ(Counts(Scene.GetIDS().front()), (GridSize{8, 1}));
    EXPECT_THAT(Grid(Scene.GetIDS().front()).back(), IsNear(Point3d{2, 5, 0}, 1e-6));
}

TEST_F(ShapeEdits, WhatIsTooLargeIsRefused) {
    const int surface = Add(PrimitiveSurface);
    ExpectRefused(surface, [&] { Scene.Rebuild(surface, 129, 128, 5, 5, ParamChord); });
    ExpectRefused(surface, [&] { Scene.Rebuild(surface, 70, 70, 5, 65, ParamChord); });

    const int large = AddNet({600, 600});
    ExpectRefused(large, [&] { Scene.Subdivide(large); });

    const int nearlyFull = AddNet({1024, 1023});
    // These are the 1023 points of the first row. One more row makes 1025 * 1023 = 1,048,575
    // points and is granted. The new row stays selected, so the next extrusion has a whole
    // boundary too and is refused for its size alone, 1,049,598 points.
    for (int j = 0; j < 1023; ++j) Scene.UpdateACT(nearlyFull, j + 1, true);
    EXPECT_TRUE(Scene.Extrude(nearlyFull));
    ExpectRefused(nearlyFull, [&] { EXPECT_FALSE(Scene.Extrude(nearlyFull)); });

    const int steep = AddNet({70, 1});
    Scene.ChangeOrder(steep, 70, DirU);
    Pick({steep, Add(PrimitiveCurve), Add(PrimitiveCurve)});
    ExpectRefused(steep, [&] { Scene.Loft(3); });
    EXPECT_EQ(Scene.SelectionTotal(), 3);

    // The curve itself is accepted, but three sections of at least 360,000 points make 1,080,000,
    // more than the net refused above.
    const int longCurve = AddNet({360000, 1});
    Pick({longCurve, Add(PrimitiveCurve), Add(PrimitiveCurve)});
    ExpectRefused(longCurve, [&] { Scene.Loft(3); });
    Scene.Edge(longCurve, EdgeFirstColumn, true);
    Scene.Edge(Add(PrimitiveCurve), EdgeFirstColumn, true);
    ExpectRefused(longCurve, [&] { Scene.Blend(false); });
}

TEST_F(ShapeEdits, ABlendTakesTwoFlaggedEdgesOfTwoObjects) {
    // Each flags edges of the surfaces a, at the origin, and b beside it.
    const std::pair<const char*, std::vector<std::pair<int, BoundaryEdge>>> cases[] = {
        {"two of one object", {{0, EdgeFirstColumn}, {0, EdgeLastColumn}}},
        {"two of one object and one of another",
         {{0, EdgeFirstColumn}, {0, EdgeLastColumn}, {1, EdgeFirstRow}}},
        {"one of each and a third", {{0, EdgeLastRow}, {1, EdgeFirstRow}, {1, EdgeLastRow}}},
    };
    for (const auto& [what, flags] : cases) {
        SCOPED_TRACE(what);
        Scene.Purge();
        const int surfaces[] = {Add(PrimitiveSurface), Add(PrimitiveSurface, {4, 0, 0})};
        for (auto [which, edge] : flags) Scene.Edge(surfaces[which], edge, true);
        ExpectRefused(surfaces[0], [&] { Scene.Blend(false); });
        for (auto [which, edge] : flags) EXPECT_TRUE(Scene.Edge(surfaces[which], edge));
    }
}

TEST_F(ShapeEdits, ALoftOfOrderBelowTwoIsRefused) {
    for (int order : {1, 0, -1}) {
        SCOPED_TRACE(order);
        const int first = Add(PrimitiveCurve);
        Pick({first, Add(PrimitiveCurve, {0, 0, 1}), Add(PrimitiveCurve, {0, 0, 2})});
        ExpectRefused(first, [&] { Scene.Loft(order); });
    }
}

TEST_F(ShapeEdits, TooFewSectionsOrFlaggedEdgesAreRefused) {
    const int a = Add(PrimitiveSurface), b = Add(PrimitiveCurve);
    ExpectRefused(a, [&] { Scene.Loft(2); });
    ExpectRefused(a, [&] { Scene.Blend(false); });
    Scene.Edge(b, EdgeFirstColumn, true);
    ExpectRefused(b, [&] { Scene.Blend(true); });
    EXPECT_TRUE(Scene.Edge(b, EdgeFirstColumn)) << "a refused blend keeps the flags";
}

TEST_F(ShapeEdits, AnyChainOfEditsOnAnyKnotsStaysFinite) {
    std::mt19937 random(7);
    const auto below = [&](int n) { return int(random() % n); };
    const float odd[] = {0, 0, 1, -1, 0.5, 3, 1e-30, 1e30};
    // Random edits can be refused, and their messages land here. Only one capture of a stream can
    // run at a time, so ExpectRefused can't be used inside.
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    for (int step = 0; step < 6000; ++step) {
        // A purge every 30 steps starts a new chain, and topping the scene up to three objects
        // keeps ids[0] to ids[2] valid below.
        if (step % 30 == 0) Scene.Purge();
        while (Scene.ObjNum() < 3) Add(PrimitiveCode(below(PrimitiveCount)), {double(below(5)), 0, 0});
        Scene.ChangeTess(5);
        const std::vector<int> ids = Scene.GetIDS();
        const int id = ids[below(ids.size())];
        const Direction dir = Directions[below(2)];
        const int points = Counts(id)[DirU] * Counts(id)[DirV];
        Scene.ReCalcMarked();
        switch (below(9)) {
            case 0: Scene.Knot(id, below(Knots(id, dir).size()), dir, odd[below(8)]); break;
            case 1: Scene.H(id, below(points), odd[below(8)]); break;
            case 2: Scene.ChangeOrder(id, 1 + below(6), dir); break;
            case 3: Scene.UpdateSIZ(id, odd[below(8)], 1, odd[below(8)]); break;
            // Repeated subdivision would make the net ever larger, so one of 300 points or more is
            // deleted instead.
            case 4: points < 300 ? Scene.Subdivide(id) : Scene.Delete(id); break;
            case 5: Pick({ids[0], ids[1], ids[2]}), Scene.Loft(below(5)); break;
            // One edge is flagged at a time and a refused blend keeps its flags, so a blend can go
            // through once a later step flags an edge of another object.
            case 6: Scene.Edge(id, BoundaryEdges[below(4)], true), Scene.Blend(below(2)); break;
            default:
                Scene.Rebuild(id, 1 + below(9), 1 + below(9), 1 + below(6), 1 + below(6),
                              Parameterisation(below(3)));
        }
        for (int each : Scene.GetIDS()) {
            Scene.ReCalcTssPts(each);
            for (int k = 0; k < Counts(each)[DirU] * Counts(each)[DirV]; ++k)
                ASSERT_TRUE(IsFinite(Scene.CP(each, k))) << step;
            for (double knot : Knots(each, dir)) ASSERT_TRUE(std::isfinite(knot)) << step;
        }
    }
    testing::internal::GetCapturedStdout();
    testing::internal::GetCapturedStderr();
}
