/*
 * Checks which object a ray meets, where and with what normal, and which shadow rays are stopped.
 * The sphere and triangle tests run tables of RayCase through ExpectHit for camera rays and
 * ExpectShadow for shadow rays. FindIntersection leaves its result in the manager, so LastHit,
 * IntersectPt and IntersectNormal are read before the next ray is cast.
 */
#include "tests/raytracer/scene.h"

namespace {

struct RayCase {
    const char* Name;
    Vector3 Origin, Dir;
    // Empty for a ray that must miss. Otherwise it counts in lengths of Dir, which the cases keep
    // at 1.
    std::optional<double> Distance = {};
    Vector3 Normal = {};
};

void ExpectHit(PRT_Object_Manager& objects, const RayCase& ray) {
    ASSERT_EQ(objects.FindIntersection(ray.Origin, ray.Dir), ray.Distance.has_value());
    ASSERT_EQ(objects.LastHit, ray.Distance ? 1 : 0);
    if (!ray.Distance) return;
    EXPECT_THAT(objects.IntersectPt(1), IsNear(ray.Origin + *ray.Distance * ray.Dir, 1e-9));
    EXPECT_THAT(objects.IntersectNormal(1), IsNear(ray.Normal, 1e-9));
}

void ExpectShadow(const PRT_Object_Manager& objects, Vector3 origin, Vector3 dir,
                  std::optional<double> distance) {
    // Brackets the distance: a limit a hair beyond it must find the object, and one a hair short
    // must not. For a miss, both limits lie near 1000 and find nothing.
    EXPECT_EQ(objects.CastShadowRay(origin, dir, distance.value_or(1000) + 1e-9), distance.has_value());
    EXPECT_FALSE(objects.CastShadowRay(origin, dir, distance.value_or(1000) - 1e-9));
}

TEST(Objects, RaysMeetASphereFromOutsideAndInside) {
    PRT_Object_Manager objects;
    AddSphere(objects, 1, {0, 0, 2}, 5);
    // Off centre, the surface at x = 3 is √(25 − 9) = 4 above the centre, at z = 6, so 3 below the
    // start, with the normal (3, 0, 4) / 5. The surface that a ray starts on is ignored: from z =
    // 7 going down it hits the far side at −3, after 10.
    const RayCase rays[] = {
        {"head on", {0, 0, 9}, Down, 2, Up},
        {"off centre", {3, 0, 9}, Down, 3, {0.6, 0, 0.8}},
        {"from the centre", {0, 0, 2}, Down, 5, Up},
        {"entering at the surface", {0, 0, 7 + 1e-10}, Down, 10, Up},
        {"leaving at the surface", {0, 0, 7 - 1e-8}, Up},
        {"touching", {5, 0, 9}, Down, 7, {1, 0, 0}},
        {"passing", {5.001, 0, 9}, Down},
        {"heading away", {0, 0, 9}, Up},
    };
    for (const RayCase& ray : rays) {
        SCOPED_TRACE(ray.Name);
        ExpectHit(objects, ray);
        ExpectShadow(objects, ray.Origin, ray.Dir, ray.Distance);
    }
}

TEST(Objects, ATriangleIsSeenFromOneSideAndStopsShadowRaysFromTheOther) {
    PRT_Object_Manager objects;
    AddTriangle(objects, 1, {{{-10, -10, 1}, {-10, 10, 1}, {10, 10, 1}}});
    const RayCase rays[] = {
        {"head on", {-5, 5, 6}, Down, 5, Up},
        {"slanting", {-5, 5, 5}, {0.6, 0, -0.8}, 5, Up},
        {"through an edge", {0, 0, 6}, Down, 5, Up},
        {"through a vertex", {10, 10, 6}, Down, 5, Up},
        {"beside the first edge", {-10.01, 0, 6}, Down},
        {"beside the second edge", {0, 10.01, 6}, Down},
        {"beside the third edge", {0.01, 0, 6}, Down},
        {"from the other side", {-5, 5, -4}, Up},
        {"heading away", {-5, 5, 6}, Up},
        {"already past", {-5, 5, -4}, Down},
        {"starting on it", {-5, 5, 1 + 1e-8}, Down},
        {"in its plane", {-20, 5, 1}, {1, 0, 0}},
    };
    // The plane is z = 1, so a height z is mirrored to 2 − z: the camera ray from 6 going down
    // becomes a shadow ray from −4 going up.
    for (const RayCase& ray : rays) {
        SCOPED_TRACE(ray.Name);
        ExpectHit(objects, ray);
        // A shadow ray fares as its mirror image in the triangle's plane does as a camera ray.
        ExpectShadow(objects, {ray.Origin.x, ray.Origin.y, 2 - ray.Origin.z}, Mirrored(ray.Dir, Up),
                     ray.Distance);
    }
    EXPECT_FALSE(objects.CastShadowRay({-5, 5, -4}, Up, 5)) << "exactly at the limit";
}

TEST(Objects, ATriangleWithoutAreaIsNeverHit) {
    PRT_Object_Manager objects;
    // The corners lie on one line, and the rays go straight through the middle one.
    AddTriangle(objects, 1, {{{-1, 0, 0}, {0, 0, 0}, {1, 0, 0}}});
    EXPECT_FALSE(objects.FindIntersection(Up, Down));
    EXPECT_FALSE(objects.CastShadowRay(Down, Up, 10));
}

TEST(Objects, TheNearestWinsAndThenTheNewest) {
    PRT_Object_Manager objects;
    AddSphere(objects, 4, {0, 0, -3}, 1);
    AddSphere(objects, 9, {0, 0, 0}, 1);
    AddPlane(objects, 2, 1, Up);
    AddSphere(objects, 5, {0, 0, -6}, 1);
    // Sphere 9 and plane 2 are both met at z = 1, and the plane, added later, wins. From −1.5,
    // sphere 4 at −2 beats the newer sphere 5 at −5.
    ASSERT_TRUE(objects.FindIntersection({0, 0, 5}, Down));
    EXPECT_EQ(objects.LastHit, 2);
    ASSERT_TRUE(objects.FindIntersection({0, 0, -1.5}, Down));
    EXPECT_EQ(objects.LastHit, 4);
}

TEST(Objects, EveryLeafHasACopyOfItsOwn) {
    PRT_Object_Manager top(2);
    AddSphere(top, 7, {0, 0, 2}, 1);
    top.ReflectiveIndex(7, 0.1);
    top.SetPt(7, 0, {9, 9, 9});  // means nothing to a sphere
    top.Diffuse(8, White);       // names no object

    // The leaves are hit from opposite sides, so a shared record of the hit would give one point
    // for both.
    ASSERT_TRUE(top.Subs[0].FindIntersection({0, 0, 5}, Down));
    ASSERT_TRUE(top.Subs[1].FindIntersection({0, 0, -5}, Up));
    EXPECT_EQ(top.Subs[0].IntersectPt(7), (Vector3{0, 0, 3}));
    EXPECT_EQ(top.Subs[1].IntersectPt(7), (Vector3{0, 0, 1}));
    for (const PRT_Object_Manager& leaf : top.Subs) {
        // The setter scales: 0.1 reads back as 15 × 0.1.
        EXPECT_DOUBLE_EQ(leaf.ReflectiveIndex(7), 1.5);
        EXPECT_EQ(leaf.Diffuse(7), Black);
        EXPECT_EQ(leaf.RefractiveIndex(8), 0);
    }
    EXPECT_EQ(top.RefractiveIndex(7), 0);
}

}  // namespace
