/*
 * Checks the colours that one PRT_Render computes for single rays against values worked out by
 * hand. The fixture links the worker to one object manager and one light manager, and gives the
 * lights the same objects for their shadows, so what a test adds can be both seen and in the way
 * of light. Tests build a scene, look at it with SeenFrom or TraceRay, and often change it and
 * look again. Tolerances are wide where scattered rays make the result random.
 */
#include "tests/raytracer/scene.h"

namespace {

constexpr int Floor = 1;
constexpr Vector3 Lamplight{0.5, 0.25, 1}, Paint{0.2, 0.8, 0.6};
constexpr double OneDegree = PlexaraMath::DtoR(1);

/// One worker and its scene, at first a black floor at z = 0. Most tests look at the origin.
class Shading : public testing::Test {
protected:
    Shading() {
        Worker.Objects = &Objects;
        Worker.Lights = &Lights;
        Worker.DepthLimit = 15;
        Lights.Shadows = &Objects;
        AddPlane(Objects, Floor, 0, Up);
    }

    void AddLight(int id, Vector3 location, double radius, Vector3 color = Lamplight) {
        Lights.CreateLight(id, LightSphere, location);
        Lights.Radius(id, radius);
        Lights.Intensity(id, color);
    }

    void MakeMirror(int id, Vector3 weight) {
        Objects.Reflective(id, true);
        Objects.Specular(id, weight);
    }

    /// Enough shadow rays for their mean to be good to a percent.
    void SampleDensely() { Worker.SamplesX = Worker.SamplesY = 200; }

    Vector3 SeenFrom(Vector3 eye) { return Worker.TraceRay(eye, Normalized(-eye), 0); }

    PRT_Object_Manager Objects;
    PRT_Light_Manager Lights;
    PRT_Render Worker;
};

TEST_F(Shading, LightsAddUpByLambertsLawWhateverTheirDistance) {
    SampleDensely();
    Objects.Diffuse(Floor, Paint);
    // The cosine to the floor's normal is 3/5 = 0.6 here and 40/50 = 0.8 for the next light; the
    // other three must add nothing.
    AddLight(1, {4, 0, 3}, 1);
    AddLight(2, {0, 30, 40}, 1, 0.1 * White);
    AddLight(3, {0, 0, -5}, 1);                     // below the floor
    AddLight(4, {0, 0, 0}, 1);                      // at the very point
    Lights.CreateLight(5, LightSphere, {0, 0, 5});  // never switched on
    EXPECT_THAT(SeenFrom(Up), IsNear(Scaled(Paint, 0.6 * Lamplight + 0.8 * 0.1 * White), 3e-4));
}

TEST_F(Shading, OnlyObjectsBeforeTheLightsSurfaceCastShadows) {
    Objects.Diffuse(Floor, White);
    AddLight(1, {0, 0, 10}, 2);
    // The light's surface comes down to z = 8. This sphere ends above it, at 8.1; moved to 8.2 it
    // reaches down to 7.7 and blocks the light.
    AddSphere(Objects, 2, {0, 0, 8.6}, 0.5);
    EXPECT_THAT(SeenFrom(Up), IsNear(Lamplight, 1e-3));
    Objects.Position(2, {0, 0, 8.2});
    EXPECT_EQ(SeenFrom(Up), Black);
}

TEST_F(Shading, AShadowFadesEvenlyOverOneDegreeToEachSideOfItsEdge) {
    SampleDensely();
    Objects.Diffuse(Floor, White);
    AddLight(1, {0, 0, 10}, 1, White);
    AddTriangle(Objects, 2, {});
    for (const auto& [edgeDegrees, lit] :
         {std::pair{-1.05, 0.0}, {-0.5, 0.25}, {0, 0.5}, {0.5, 0.75}, {1.05, 1}}) {
        SCOPED_TRACE(edgeDegrees);
        // The card hangs halfway to the light and covers what lies to the right of its edge. With
        // the edge at 0.5°, the rays from −1° to 0.5° pass: 1.5 of 2 degrees, or 0.75.
        const double edge = 5 * std::tan(edgeDegrees * OneDegree);
        // The order of the corners matters: this one makes the card stop rays from below.
        Objects.SetPt(2, 0, {edge, -10, 5});
        Objects.SetPt(2, 1, {edge, 10, 5});
        Objects.SetPt(2, 2, {10, 0, 5});
        EXPECT_NEAR(SeenFrom(Up).x, lit, 0.01);
    }
}

TEST_F(Shading, AHighlightIsTheLightsMirrorImageBlurredByGloss) {
    SampleDensely();
    Objects.Specular(Floor, Paint);
    // From the origin the light is a disc of 2° half-angle, so a mirror ray at 1.9° meets it and
    // one at 2.1° does not.
    AddLight(1, {0, 0, 10}, 10 * std::sin(2 * OneDegree));
    const Vector3 highlight = Scaled(Lamplight, Paint);
    EXPECT_THAT(SeenFrom({std::tan(1.9 * OneDegree), 0, 1}), IsNear(highlight, 1e-12));
    EXPECT_EQ(SeenFrom({std::tan(2.1 * OneDegree), 0, 1}), Black);

    // The light's disc fills π/4 of the square over which the mirror rays scatter.
    Objects.ReflectiveIndex(Floor, 2.0 / 15);
    EXPECT_THAT(SeenFrom(Up), IsNear(std::atan(1) * highlight, 0.01));

    AddSphere(Objects, 2, {0, 0, 5}, 1);
    EXPECT_EQ(SeenFrom(Up), Black) << "in shadow";
}

TEST_F(Shading, AMirrorTintsWhatItShowsAndTheSumStopsAtWhite) {
    MakeMirror(Floor, Paint);
    Worker.Background = {255, 51, 0};
    Worker.AmbientRGB = {0.1, 0.2, 0.3};
    // The background counts in 255ths, so its green is 51/255 = 0.2, tinted by 0.8, on top of the
    // floor's own ambient 0.2.
    EXPECT_THAT(SeenFrom({3, 0, 4}), IsNear(Vector3{0.1 + 0.2, 0.2 + 0.8 * 0.2, 0.3}, 1e-12));

    // The mirror ray leaves the origin along (−3, 0, 4) and meets this tiny sphere, whose ambient
    // light replaces the background.
    AddSphere(Objects, 2, {-6, 0, 8}, 0.001);
    EXPECT_THAT(SeenFrom({3, 0, 4}), IsNear(Scaled(Worker.AmbientRGB, White + Paint), 1e-12));

    Worker.AmbientRGB = {0.5, 0.7, 3};
    EXPECT_THAT(SeenFrom({3, 0, 4}), IsNear(Vector3{0.6, 1, 1}, 1e-12));
}

TEST_F(Shading, RaysBetweenFacingMirrorsEndInBlackAtTheDepthLimit) {
    constexpr double Glow = 1e-4;
    AddPlane(Objects, 2, 2, Down);
    MakeMirror(Floor, White);
    MakeMirror(2, White);
    Worker.Background = Grey(255);
    Worker.AmbientRGB = Glow * White;
    constexpr int MostHits = PRT_Render::DeepestRay + 1;
    // A limit of n allows n + 1 hits, the first ray's and n reflections, and each adds one Glow. A
    // negative or huge limit falls back to DeepestRay.
    for (const auto& [limit, hits] : {std::pair{0, 1}, {15, 16}, {-1, MostHits}, {1'000'000, MostHits}}) {
        Worker.DepthLimit = limit;
        EXPECT_NEAR(SeenFrom(Up).x, hits * Glow, 1e-12) << "limit " << limit;
    }
}

TEST_F(Shading, RefractionFollowsSnellsLaw) {
    const Vector3 dir{0.6, 0, -0.8};
    for (const double eta : {0.5, 1.0, 1.5}) {
        const double sine = eta * dir.x;
        const Vector3 expected{sine, 0, -std::cos(std::asin(sine))};
        EXPECT_THAT(PRT_Render::CalculateRefraction(Up, dir, eta),
                    testing::Optional(IsNear(expected, 1e-12)));
    }
    // The sine would be 1.7 × 0.6 = 1.02, so there is no refracted ray.
    EXPECT_EQ(PRT_Render::CalculateRefraction(Up, dir, 1.7), std::nullopt);
}

TEST_F(Shading, AGlassBallBendsARayOnTheWayInAndOut) {
    constexpr int Ball = 2;
    const Vector3 center{0, 0, 5};
    AddSphere(Objects, Ball, center, 1);
    Objects.Transparent(Ball, true);
    Objects.RefractiveIndex(Ball, 1 / 1.5);
    Worker.AmbientRGB = 0.125 * White;

    // A ray that enters at an angle i, and goes on at r, is turned by 2 (i - r). It leaves as far from the
    // centre as it came.
    const double offset = 0.5;
    // Here i is 30° and r about 19.5°, so the ray turns by about 21° and lands near x = −1.39.
    const double turn = 2 * (std::asin(offset) - std::asin(offset / 1.5));
    const Vector3 landing{offset / std::cos(turn) - center.z * std::tan(turn), 0, 0};
    EXPECT_EQ(Worker.TraceRay({offset, 0, 10}, Down, 0), 3 * Worker.AmbientRGB);
    EXPECT_THAT(Objects.IntersectPt(Floor), IsNear(landing, 1e-9));

    // A black weight adds mirror rays but no light, so a difference could come only from their
    // hits overwriting ones still needed.
    MakeMirror(Ball, Black);
    EXPECT_EQ(Worker.TraceRay({offset, 0, 10}, Down, 0), 3 * Worker.AmbientRGB);
    EXPECT_THAT(Objects.IntersectPt(Floor), IsNear(landing, 1e-9)) << "after the mirror rays";
}

TEST_F(Shading, NoLightComesThroughOnTotalReflectionOrFromEmptySpace) {
    Objects.Transparent(Floor, true);
    Worker.Background = Grey(255);
    Worker.AmbientRGB = 0.25 * White;
    EXPECT_EQ(SeenFrom(Up), Worker.AmbientRGB) << "nothing ahead";

    AddPlane(Objects, 2, -1, Up);
    const Vector3 grazing{4, 0, 3};
    struct Case {
        double SurfaceRatio, RatioAhead;
        int SurfacesSeen;
    };
    for (const Case& c : {Case{1, 1, 2}, {1.5, 1, 1}, {1, 1.5, 1}}) {
        // The ray's sine is 4/5. A ratio of 1.5 makes it 1.2, beyond 1, and then the floor's own
        // ambient light is all that is seen.
        Objects.RefractiveIndex(Floor, c.SurfaceRatio);
        Objects.RefractiveIndex(2, c.RatioAhead);
        EXPECT_EQ(SeenFrom(grazing), c.SurfacesSeen * Worker.AmbientRGB)
            << c.SurfaceRatio << ", " << c.RatioAhead;
    }
}

}  // namespace
