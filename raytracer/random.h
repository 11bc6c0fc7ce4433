// Random numbers and jittered directions, without the lock that the C library's rand() takes.
#pragma once

#include <cstdint>

#include "core/math/plexara_math.h"
#include "raytracer/vector3.h"

/// SplitMix64 (Steele, Lea and Flood, 2014). Neighbouring seeds give unrelated sequences.
class PRT_Random {
public:
    explicit PRT_Random(std::uint64_t seed = 0) : State(seed) {}

    std::uint64_t Next() {
        std::uint64_t bits = State += 0x9e3779b97f4a7c15;
        bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
        bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
        return bits ^ bits >> 31;
    }

    /// Uniform over -1 to 1.
    double Signed() { return std::int64_t(Next()) * 0x1p-63; }

    /// `dir` turned about x, then y, then z, each time by an angle that is uniform over ±`degrees`.
    Vector3 Jittered(Vector3 dir, double degrees) {
        const double limit = PlexaraMath::DtoR(degrees);
        Turn(dir.y, dir.z, limit * Signed());
        Turn(dir.z, dir.x, limit * Signed());
        Turn(dir.x, dir.y, limit * Signed());
        return dir;
    }

private:
    /// Turns the point (a, b) counter-clockwise.
    static void Turn(double& a, double& b, double radians) {
        // Up to here, three terms of the Taylor series are good to 3e-12 and much faster than the library.
        constexpr double SmallAngle = PlexaraMath::DtoR(2);

        const bool small = std::abs(radians) <= SmallAngle;
        const double square = radians * radians;
        const double sine =
            small ? radians * (1 - square * (1.0 / 6 - square * (1.0 / 120))) : std::sin(radians);
        const double cosine = small ? 1 - square * (1.0 / 2 - square * (1.0 / 24)) : std::cos(radians);
        const double turnedA = cosine * a - sine * b;
        b = sine * a + cosine * b;
        a = turnedA;
    }

    std::uint64_t State;
};
