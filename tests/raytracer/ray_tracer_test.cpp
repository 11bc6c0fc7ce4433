/*
 * Checks the tracer as a whole: its view plane, the averaging of samples, the range of colours and
 * the division of a picture into packets. Aim gives a view whose rays meet nothing unless a test
 * adds an object, so traced pixels take the colour of the sky and SkyPixels can tell them from
 * untraced ones. Settings come first, then Reset where a picture is to be traced again, then
 * RenderScene until it returns true.
 */
#include <algorithm>
#include <limits>
#include <set>

#include "tests/raytracer/scene.h"

namespace {

using testing::ElementsAre;

constexpr Rgb Sky{255, 128, 0};

/// Looks along y from (0, -1, 0), and sees the square from -1 to 1 in x and z of the plane y = 0.
void Aim(PRT_RayTracer& tracer) {
    tracer.Camera({0, -1, 0});
    tracer.CameraFocusPt({0, 0, 0});
    tracer.CameraFOV(90);
    tracer.ViewMatrix();
    tracer.BGColor(Sky);
}

/// The pixels that show the sky, numbered column by column from the top left.
std::vector<int> SkyPixels(const PRT_RayTracer& tracer) {
    std::vector<int> found;
    for (int i = 0; i < tracer.Width * tracer.Height; ++i) {
        // Columns come first because the tracer works through the picture in that order: with a
        // height of 3, number 4 is column 1, row 1.
        const auto [red, green, blue, alpha] = PixelAt(tracer, i / tracer.Height, i % tracer.Height);
        if (Rgb{red, green, blue} == Sky && alpha == 255) found.push_back(i);
    }
    return found;
}

TEST(RayTracer, TheViewPlaneFacesTheFocusWithZUp) {
    PRT_RayTracer tracer(320, 200);
    tracer.Camera({-3, -16, 8});
    tracer.CameraFocusPt({0, 0, 2});
    tracer.CameraFOV(52);
    tracer.ViewMatrix();
    tracer.Size(40, 10);
    RenderData view;
    tracer.Populate(view);
    EXPECT_THAT(view.Corner, IsNear(Vector3{-3.2754, -14.8221, 8.1118}, 1e-4));
    // Half of the 40 by 10 steps lead from the corner to the centre of the view, one unit from the
    // camera towards the focus.
    EXPECT_THAT(view.Corner + 20 * view.StepX + 5 * view.StepY,
                IsNear(view.CameraPos + Normalized({3, 16, -6}), 1e-9));
    EXPECT_NEAR(view.StepX.z, 0, 1e-12);
}

TEST(RayTracer, APixelIsTheMeanOfAGridOfRays) {
    // A white card covers the left 0.7 and the top 0.4 of the top left pixel, and nothing else.
    PRT_RayTracer tracer(2, 2);
    Aim(tracer);
    AddTriangle(*tracer.Objects, 1, {{{-0.3, 0, 0.6}, {-10, 0, 0.6}, {-0.3, 0, 10}}});
    tracer.SetAmbient(White);
    tracer.PacketSize = 4;
    // The rays go through the middles of a grid. With 4 by 4, those at 0.125, 0.375 and 0.625
    // across and at 0.125 and 0.375 down meet the card: 3 × 2 = 6. Blue, which the sky lacks, is
    // then 255 × 6 / 16 = 95, rounded down.
    for (const auto& [samples, covered] : {std::pair{1, 0}, {2, 1}, {3, 2}, {4, 6}}) {
        SCOPED_TRACE(samples);
        tracer.SamplesX = tracer.SamplesY = samples;
        tracer.Reset();
        ASSERT_TRUE(tracer.RenderScene());
        EXPECT_EQ(PixelAt(tracer, 0, 0)[2], 255 * covered / (samples * samples));
        for (const auto& [x, y] : {std::pair{1, 0}, {0, 1}, {1, 1}}) EXPECT_EQ(PixelAt(tracer, x, y)[2], 0);
    }
}

TEST(RayTracer, ChannelsOutOfRangeAreClamped) {
    PRT_RayTracer tracer(1, 1);
    Aim(tracer);
    AddSphere(*tracer.Objects, 1, {0, 1, 0}, 1);
    tracer.SetAmbient({-0.5, 7, std::numeric_limits<double>::quiet_NaN()});
    ASSERT_TRUE(tracer.RenderScene());
    EXPECT_THAT(PixelAt(tracer, 0, 0), ElementsAre(0, 255, 0, 255));
}

TEST(RayTracer, CountedPacketsTraceEachPixelOnceAndInOrder) {
    constexpr int Width = 160, Height = 125, Pixels = Width * Height;
    // The sizes 7001 and 3001 leave a short last packet, 5000 divides the 20000 pixels exactly,
    // and the last case asks for more than there are.
    for (const auto& [threads, size] :
         {std::pair{0, 7001}, {1, 5000}, {2, 5000}, {2, 3001}, {9, Pixels + 1}}) {
        SCOPED_TRACE(testing::Message() << threads << " threads, packets of " << size);
        PRT_RayTracer tracer(Width, Height);
        Aim(tracer);
        tracer.Threads = threads;
        tracer.PacketSize = size;
        for (int done = 0; done < Pixels; done += size) {
            // Wiped so that the sky found below comes from this packet alone.
            std::ranges::fill(tracer.Image, 0);
            const int end = std::min(done + size, Pixels);
            ASSERT_EQ(tracer.RenderScene(), end == Pixels);
            const std::vector<int> traced = SkyPixels(tracer);
            // SkyPixels gives rising numbers, so count, first and last together prove an unbroken
            // run.
            ASSERT_EQ(traced.size(), end - done);
            ASSERT_EQ(traced.front(), done);
            ASSERT_EQ(traced.back(), end - 1);
        }
        // Once complete, a picture is not traced again without Reset.
        std::ranges::fill(tracer.Image, 0);
        EXPECT_TRUE(tracer.RenderScene());
        EXPECT_THAT(SkyPixels(tracer), testing::IsEmpty());
    }
}

TEST(RayTracer, ResetStartsAgainFromGreyNoise) {
    PRT_RayTracer tracer(4, 3);
    Aim(tracer);
    for (int round = 0; round < 2; ++round) {
        std::set<int> greys;
        for (int i = 0; i < 4 * 3; ++i) {
            const auto pixel = PixelAt(tracer, i % 4, i / 4);
            // The noise stays below 255, the sky's red, so SkyPixels can't mistake it for a traced
            // pixel.
            EXPECT_THAT(pixel, ElementsAre(testing::Lt(255), pixel[0], pixel[0], 255));
            greys.insert(pixel[0]);
        }
        EXPECT_GT(greys.size(), 1);

        EXPECT_FALSE(tracer.RenderScene());
        EXPECT_THAT(SkyPixels(tracer), ElementsAre(0, 1, 2)) << "one column to a packet";
        tracer.Reset();
    }
}

}  // namespace
