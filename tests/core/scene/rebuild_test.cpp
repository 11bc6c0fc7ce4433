#include <random>

#include "core/math/bounding_box.h"
#include "tests/core/scene/scene_fixture.h"

namespace {

double Diagonal(const std::vector<Point3d>& grid) { return BoundingBox(grid).Diagonal(); }

/// How far the worst of a few hundred `points` is from the nearest of `grid`.
double Gap(const std::vector<Point3d>& points, const std::vector<Point3d>& grid) {
    constexpr int Stride = 7;
    double worst = 0;
    for (std::size_t k = 0; k < points.size(); k += Stride) {
        double nearest = INFINITY;
        for (const Point3d& p : grid)
            if ((nearest = std::min(nearest, Dot(p - points[k], p - points[k]))) <= worst) break;
        worst = std::max(worst, nearest);
    }
    return std::sqrt(worst);
}

class Rebuild : public SceneTest {
protected:
    struct Settings {
        GridSize Counts, Orders;
        Parameterisation Param = ParamCentripetal;
    };

    /// Returns what the user is told.
    std::string Run(int id, const Settings& to) {
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        Scene.Rebuild(id, to.Counts[DirU], to.Counts[DirV], to.Orders[DirU], to.Orders[DirV], to.Param);
        testing::internal::GetCapturedStdout();
        return testing::internal::GetCapturedStderr();
    }

    /// The net itself is scaled, since a rebuild never sees the object's own scale.
    int AddSized(PrimitiveCode code, double size) {
        const int id = Add(code);
        for (int k = 0; k < Counts(id)[DirU] * Counts(id)[DirV]; ++k) Scene.CP(id, k, size * Scene.CP(id, k));
        return id;
    }

    int AddBlend(bool twist) {
        Scene.Edge(Add(PrimitiveSurface, {4, 0, 0}), EdgeFirstRow, true);
        Scene.Edge(Add(PrimitiveSurface), EdgeLastRow, true);
        Scene.Blend(twist);
        return Scene.GetIDS().front();
    }

    int AddSphereExtrudedTwice() {
        const int id = Add(PrimitiveSphere);
        SelectPoints(id, {40, 41, 42, 43, 44});
        EXPECT_TRUE(Scene.Extrude(id) && Scene.Extrude(id));
        return id;
    }

    void ExpectRound(int id, double tolerance) {
        const bool circle = Counts(id)[DirV] == 1;
        for (Point3d p : Grid(id)) ASSERT_NEAR(circle ? Norm(p) : std::hypot(p.x, p.y), 1, tolerance);
    }
};

TEST_F(Rebuild, TubesAndCirclesStayRoundThroughChangesOfDegree) {
    const struct {
        PrimitiveCode Code;
        std::vector<Settings> Steps;
        GridSize Counts;
        double Tolerance;
    } cases[] = {
        {PrimitiveCircle, {{{11, 1}, {3, 2}}}, {11, 1}, 0.05},
        {PrimitiveTube, {{{11, 2}, {3, 3}}}, {11, 3}, 0.05},
        {PrimitiveTube, {{{11, 3}, {4, 3}}}, {11, 3}, 0.07},
        {PrimitiveCircle, {{{11, 1}, {6, 2}}, {{5, 1}, {5, 2}}}, {5, 1}, 0.3},
        {PrimitiveCircle, {{{22, 1}, {6, 2}}, {{20, 1}, {4, 2}}}, {20, 1}, 0.05},
    };
    for (const auto& [code, steps, counts, tolerance] : cases) {
        const int id = Add(code);
        SCOPED_TRACE(id);
        for (const Settings& step : steps) EXPECT_EQ(Run(id, step), "");
        EXPECT_EQ(Orders(id), steps.back().Orders);
        EXPECT_EQ(Counts(id), counts);
        ExpectRound(id, tolerance);
    }
}

TEST_F(Rebuild, AChangeOfDegreeThatCanBeExactIs) {
    const int surface = Add(PrimitiveSurface);
    const auto before = Grid(surface);
    for (GridSize orders : {GridSize{6, 5}, {4, 4}}) {
        Run(surface, {orders, orders});
        EXPECT_EQ(Orders(surface), orders);
        EXPECT_THAT(Grid(surface), SameShapeAs(before, 1e-5));
    }
}

TEST_F(Rebuild, TooFewPointsForAnUnchangedDegreeAreRefused) {
    const int tube = Add(PrimitiveTube);
    const auto before = Grid(tube);
    EXPECT_THAT(Run(tube, {{2, 2}, Orders(tube)}), testing::HasSubstr("more control points than the degree"));
    EXPECT_EQ(Grid(tube), before);
}

TEST_F(Rebuild, AnElevationThatRoundingWouldRuinGivesWayToInterpolation) {
    const int curve = Add(PrimitiveCurve);
    for (int i = 0; i < 5; ++i) Scene.Subdivide(curve);
    Scene.ChangeOrder(curve, 16, DirU);
    const auto before = Grid(curve);
    EXPECT_EQ(Run(curve, {{35, 1}, {17, 2}, ParamChord}), "");
    EXPECT_EQ(Orders(curve), (GridSize{17, 2}));
    EXPECT_LT(Gap(Grid(curve), before), 0.1 * Diagonal(before));
}

TEST_F(Rebuild, SamplesThatAllButCoincideDoNotThrowTheNetOut) {
    const std::pair<int, Settings> cases[] = {{AddBlend(true), {{14, 8}, {6, 6}, ParamChord}},
                                              {AddSphereExtrudedTwice(), {{9, 8}, {5, 5}}}};
    for (const auto& [id, settings] : cases) {
        const auto before = Grid(id);
        EXPECT_EQ(Run(id, settings), "");
        EXPECT_LT(Gap(Grid(id), before), 0.15 * Diagonal(before));
    }
}

TEST_F(Rebuild, AnySettingOfTheSlidersGivesItsDegreesNearTheOldShapeOrSaysWhyNot) {
    std::mt19937 random(12);
    const auto between = [&](int low, int high) { return low + int(random() % (high - low + 1)); };
    for (int round = 0; round < 1500; ++round) {
        Scene.Purge();
        const int kind = between(0, PrimitiveCount + 2);
        const bool primitive = kind < PrimitiveCount;
        const double size = std::array{1.0, 10.0, 1e-6, 1e6}[between(0, 3)];
        const int id = primitive                ? AddSized(PrimitiveCode(kind), size)
                       : kind == PrimitiveCount ? AddSphereExtrudedTwice()
                                                : AddBlend(kind % 2);

        const Settings old{Counts(id), Orders(id)};
        Settings to{old.Counts, old.Orders, Parameterisation(between(0, 2))};
        bool promised = primitive && to.Param != ParamUniversal;
        for (Direction dir : Directions) {
            if (old.Counts[dir] == 1) continue;
            // Now and then beyond the slider's end, as a second rebuild can go.
            to.Orders[dir] = 1 + between(1, round % 5 ? 2 * (old.Orders[dir] - 1) : 12);
            to.Counts[dir] = between(round % 2 ? 1 : old.Counts[dir], 2 * old.Counts[dir]);
            promised &= to.Counts[dir] >= old.Counts[dir];
        }
        SCOPED_TRACE(testing::PrintToString(std::tuple(kind, size, to.Counts, to.Orders, int(to.Param))));

        const auto before = Grid(id);
        const std::string told = Run(id, to);
        const auto after = Grid(id);
        if (told.empty()) {
            ASSERT_EQ(Orders(id), to.Orders);
            // A new degree first raises a count below its order.
            for (Direction dir : Directions) {
                const bool raised = to.Orders != old.Orders && old.Counts[dir] > 1;
                ASSERT_EQ(Counts(id)[dir],
                          raised ? std::max(to.Counts[dir], to.Orders[dir]) : to.Counts[dir]);
            }
            ASSERT_LE(Diagonal(after), 1.5 * Diagonal(before)) << "half as large again at most";
        } else {
            ASSERT_THAT(told, testing::MatchesRegex("Nothing changed: [^\n]*\n"));
            ASSERT_FALSE(promised) << told;
            ASSERT_TRUE(after == before && Orders(id) == old.Orders && Counts(id) == old.Counts);
        }
        if (promised) {
            ASSERT_LE(std::max(Gap(after, before), Gap(before, after)), 0.1 * Diagonal(before));
        }
    }
}

}  // namespace
