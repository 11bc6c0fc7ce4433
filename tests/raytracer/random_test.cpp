/*
 * Checks PRT_Random::Jittered against a rotation matrix made from the same random numbers: two
 * generators constructed alike give the same sequence, so the twin supplies the angles that the
 * other draws for itself.
 */
#include "tests/raytracer/scene.h"

namespace {

TEST(Random, JitterIsARotationByThreeRandomAngles) {
    const Vector3 dir = Normalized({1, -2, 3});
    for (const double degrees : {0.0, 1.0, 2.0, 15.0, 180.0}) {
        SCOPED_TRACE(degrees);
        PRT_Random random, twin;
        for (int i = 0; i < 200; ++i) {
            // Braces fix the order of the three draws as x, y, z.
            const Vector3 angles = degrees * Vector3{twin.Signed(), twin.Signed(), twin.Signed()};
            const Vector3 jittered = random.Jittered(dir, degrees);
            // The matrices take their angles in single precision.
            ASSERT_THAT(jittered, IsNear(VertexOps::Euler2Matrix(angles) * dir, 1e-8 * degrees));
            ASSERT_NEAR(Norm(jittered), 1, 1e-11);
        }
    }
}

}  // namespace
