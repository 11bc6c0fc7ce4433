/*
 * Checks quaternion-to-Euler conversion and the mapping between scene points and window pixels,
 * against quaternions multiplied out here and numbers that can be followed by hand.
 */
#include <gtest/gtest.h>

#include <numbers>

#include "tests/support/geometry.h"
#include "viewport/project_utility.h"
#include "viewport/trackball.h"

namespace {

Quaternion Product(const Quaternion& a, const Quaternion& b) {
    const Point3d u{a.x, a.y, a.z}, v{b.x, b.y, b.z}, p = a.w * v + b.w * u + Cross(u, v);
    return {p.x, p.y, p.z, a.w * b.w - Dot(u, v)};
}

Quaternion FromEuler(Point3d degrees) {
    // Dividing by 360 gives half of each angle in radians. The nested products turn about x first,
    // then y, then z.
    const Point3d half = degrees * std::numbers::pi / 360;
    return Product(
        {0, 0, std::sin(half.z), std::cos(half.z)},
        Product({0, std::sin(half.y), 0, std::cos(half.y)}, {std::sin(half.x), 0, 0, std::cos(half.x)}));
}

TEST(QuatToEuler, GivesBackTheAngles) {
    // At y = 90 or -90 the x and z turns share one axis, so those cases expect the whole turn in x
    // and 0 in z.
    for (Point3d angles :
         {Point3d{0, 30, 0}, {0, 0, 30}, {-130, 20, 100}, {10, 89.9, 40}, {25, 90, 0}, {25, -90, 0}})
        EXPECT_THAT(QuatToEuler(FromEuler(angles)), IsNear(angles, 1e-6));
    EXPECT_EQ(QuatToEuler({}), Point3d{});
}

TEST(QuatToEuler, AQuarterTurnRoundedUpStaysAQuarterTurn) {
    // Twice the square of this is about 1.00000005, a sine just past 1, for which std::asin gives
    // NaN unless its argument is clamped.
    constexpr double Half = 0.7071068;
    EXPECT_THAT(QuatToEuler({0, Half, 0, Half}), IsNear(Point3d{0, 90, 0}, 1e-6));
    EXPECT_THAT(QuatToEuler({0, -Half, 0, Half}), IsNear(Point3d{0, -90, 0}, 1e-6));
}

TEST(ProjectUtility, GoesToTheWindowAndBackOrSaysThatItCannot) {
    const Matrix4 frustum{{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, -2, -1, 0, 0, -3, 0}};  // 90°, from 1 to 3
    const Matrix4 model = VertexOps::Euler2Matrix({0, 0, 90});
    constexpr ViewportRect Viewport{10, 20, 200, 100};
    // The model turns the point to (-1, 1, -2), where w = 2. Divided, that is (-0.5, 0.5, 0.5), so
    // x = 10 + 200 * 0.25, y = 20 + 100 * 0.75 and depth = 0.75.
    constexpr Point3d Point{1, 1, -2}, Window{60, 95, 0.75};

    EXPECT_THAT(ProjectUtility::Project(Point, model, frustum, Viewport),
                testing::Optional(IsNear(Window, 1e-4)));
    EXPECT_THAT(ProjectUtility::UnProject(Window, model, frustum, Viewport),
                testing::Optional(IsNear(Point, 1e-4)));
    // At z = 0 the frustum gives w = 0, so there is nothing to divide by.
    EXPECT_FALSE(ProjectUtility::Project({1, 1, 0}, model, frustum, Viewport));
    EXPECT_FALSE(ProjectUtility::UnProject(Window, model, Matrix4{}, Viewport));
}

}  // namespace
