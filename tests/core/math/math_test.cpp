/*
 * Checks the geometry helpers on cases that can be worked out by hand, with a tolerance where the
 * arithmetic rounds.
 */
#include <gtest/gtest.h>

#include "core/math/bezier.h"
#include "core/math/plexara_math.h"
#include "core/math/vertex_ops.h"
#include "tests/support/geometry.h"

TEST(VertexOps, RotationsAreRightHandedAndGoAboutXFirst) {
    // The last two cases fix the order. With 90 degrees on each axis, (0, 1, 0) goes to (0, 0, 1)
    // about x, to (1, 0, 0) about y and back to (0, 1, 0) about z.
    const struct {
        Point3d Degrees, From, To;
    } cases[] = {{{90, 0, 0}, {0, 1, 0}, {0, 0, 1}},
                 {{0, 90, 0}, {0, 0, 1}, {1, 0, 0}},
                 {{0, 0, 90}, {1, 0, 0}, {0, 1, 0}},
                 {{90, 90, 90}, {0, 1, 0}, {0, 1, 0}},
                 {{90, 0, 90}, {0, 0, 1}, {1, 0, 0}}};
    for (auto [degrees, p, to] : cases) {
        VertexOps::RotateVertex(degrees.x, degrees.y, degrees.z, p);
        EXPECT_THAT(p, IsNear(to, 1e-6)) << degrees;
    }
}

TEST(VertexOps, EulerAnglesComeBackFromTheirMatrix) {
    // With y at 90 or -90, x and z turn about the same axis, and the answer puts the whole turn in
    // z. These cases therefore have x at 0.
    for (Point3d degrees : {Point3d{10, 20, 30}, {-170, -80, 135}, {0, 90, 40}, {0, -90, -40}})
        EXPECT_THAT(VertexOps::Matrix2Euler(VertexOps::Euler2Matrix(degrees)), IsNear(degrees, 1e-4));

    Matrix4 roundedPastOne = VertexOps::Euler2Matrix({0, 90, 0});
    // Rounding can push this element, minus the sine of y, past -1, where an arcsine has no value.
    roundedPastOne[2] = -1.0000001;
    EXPECT_THAT(VertexOps::Matrix2Euler(roundedPastOne), IsNear(Point3d{0, 90, 0}, 1e-4));
}

TEST(VertexOps, TheInverseUndoesAProjectiveMatrixWithZerosOnItsDiagonal) {
    const Matrix4 m{{0, 2, 0, 0, 3, 0, 1, 0, 0, 1, 0, -1, 4, 5, 6, 0}};
    const Point3d p{1, -2, 3};
    EXPECT_THAT(m * p, IsNear(Point3d{-2, 10, 4} / -3, 1e-12));
    EXPECT_THAT(VertexOps::InvertMatrix(m) * (m * p), IsNear(p, 1e-12));
    EXPECT_EQ((m * Point3d{1, 1, 0}), (Point3d{7, 7, 7})) << "a fourth coordinate of 0 is not divided by";
}

TEST(PlexaraMath, AngleSweptGoesCounterClockwiseAndIsAlwaysANumber) {
    EXPECT_NEAR(PlexaraMath::AngleSwept(1, 0, 0, 1), 90, 1e-6);
    EXPECT_NEAR(PlexaraMath::AngleSwept(1, 0, 0, -1), 270, 1e-6);
    EXPECT_NEAR(PlexaraMath::AngleSwept(2, 3, -4, -6), 180, 1e-5);
    EXPECT_EQ(PlexaraMath::AngleSwept(0, 0, 1, 1), 0);
    // Parallel vectors, whose cosine may round to just above 1.
    for (int x = 1; x < 50; ++x) EXPECT_NEAR(PlexaraMath::AngleSwept(x, 3, 7 * x, 21), 0, 1e-5);
}

TEST(PlexaraMath, AMatrixTimesItsInverseIsTheIdentity) {
    DenseMatrix m(3, 3);
    m.Values = {4, 1, 2, 1, 3, 0, 2, 5, 7};
    DenseMatrix product = m;
    PlexaraMath::InvertMatrix(product);
    // The output is also an input here, so the product must not overwrite values that it has still
    // to read.
    PlexaraMath::MultMatrix(m, product, product);
    PlexaraMath::MultMatrix(m, DenseMatrix(2, 2), product);  // sizes that don't match change nothing
    EXPECT_THAT(product.Values, testing::Pointwise(testing::DoubleNear(1e-12), {1, 0, 0, 0, 1, 0, 0, 0, 1}));
}

TEST(Bezier, AQuadraticIsItsParabola) {
    const std::vector<Point3d> control{{-1, 1, 0}, {0, -1, 0}, {1, 1, 0}};
    const std::vector<Point3d> parabola{{-1, 1, 0}, {-0.5, 0.25, 0}, {0, 0, 0}, {0.5, 0.25, 0}, {1, 1, 0}};
    EXPECT_THAT(Bezier::GetBezierCurve(control, 5), SameShapeAs(parabola, 1e-12));
}
