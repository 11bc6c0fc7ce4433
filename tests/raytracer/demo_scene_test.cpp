/*
 * Renders the demo scene and compares it with stored block means, then checks how a packet limited
 * by time ends. The picture is random in its details, so it is judged by averages over blocks of
 * 40 by 40 pixels. Both tests call RenderScene repeatedly: it does one packet of work and returns
 * true once the picture is complete.
 */
#include "shell/app/demo_scene.h"

#include "tests/raytracer/scene.h"

namespace {

constexpr int Blocks = 8, BlockSize = 40;

/// The means of square blocks of the picture, top row first, averaged over 20 renders.
constexpr int BlockMeans[3][Blocks][Blocks] = {
    {
        // red
        {0, 0, 0, 0, 0, 0, 0, 0},
        {0, 0, 0, 0, 0, 0, 0, 0},
        {125, 139, 153, 164, 169, 168, 145, 100},
        {172, 185, 136, 203, 180, 164, 174, 234},
        {139, 147, 82, 168, 159, 127, 135, 169},
        {114, 112, 81, 116, 152, 94, 81, 136},
        {92, 96, 103, 118, 133, 135, 101, 92},
        {86, 91, 91, 91, 109, 112, 89, 82},
    },
    {
        // green
        {0, 0, 0, 0, 0, 0, 0, 0},
        {0, 0, 0, 0, 0, 0, 0, 0},
        {125, 139, 154, 163, 169, 168, 145, 100},
        {172, 185, 176, 203, 154, 150, 174, 234},
        {139, 147, 83, 166, 158, 126, 135, 169},
        {114, 112, 85, 116, 149, 92, 81, 136},
        {92, 96, 103, 118, 133, 135, 101, 92},
        {86, 91, 91, 91, 109, 112, 89, 82},
    },
    {
        // blue
        {0, 0, 0, 0, 0, 0, 0, 0},
        {0, 0, 0, 0, 0, 0, 0, 0},
        {126, 140, 154, 163, 170, 170, 146, 100},
        {176, 190, 139, 207, 158, 151, 177, 237},
        {140, 149, 105, 177, 163, 104, 133, 172},
        {115, 114, 84, 121, 154, 95, 83, 138},
        {94, 98, 105, 122, 135, 135, 103, 93},
        {87, 92, 93, 93, 110, 113, 90, 83},
    },
};

TEST(DemoScene, LooksAsItAlwaysHas) {
    // Jitter moves the noisiest block's mean by a standard deviation of 0.6.
    constexpr double Tolerance = 4;

    const auto tracer = MakeDemoTracer();
    // The table covers 8 × 40 = 320 pixels each way; with another size the loops below would read
    // the wrong pixels.
    ASSERT_EQ(tracer->Width, Blocks * BlockSize);
    ASSERT_EQ(tracer->Height, Blocks * BlockSize);
    while (!tracer->RenderScene()) continue;

    for (int row = 0; row < Blocks; ++row) {
        for (int column = 0; column < Blocks; ++column) {
            for (int channel = 0; channel < 3; ++channel) {
                double sum = 0;
                // One index walks the block row by row: i = 85 is column 5 of row 2.
                for (int i = 0; i < BlockSize * BlockSize; ++i)
                    sum += PixelAt(*tracer, column * BlockSize + i % BlockSize,
                                   row * BlockSize + i / BlockSize)[channel];
                // The tolerance is more than six standard deviations, so chance alone hardly fails
                // a block.
                EXPECT_NEAR(sum / (BlockSize * BlockSize), BlockMeans[channel][row][column], Tolerance)
                    << "row " << row << ", column " << column << ", channel " << channel;
            }
        }
    }
}

TEST(DemoScene, ATimedPacketEndsEarlyButNeverBeforeItsTimeHasElapsed) {
    const auto tracer = MakeDemoTracer();
    tracer->SamplesX = tracer->SamplesY = 4;  // seconds of work
    // Counted by pixels, a packet would end after one, long before the 50 ms are over.
    tracer->PacketSize = 1;
    tracer->PacketTime = 0.05f;
    // The second packet shows that the time is measured afresh and not from the first call.
    for (int packet = 0; packet < 2; ++packet) {
        const auto start = std::chrono::steady_clock::now();
        ASSERT_FALSE(tracer->RenderScene());
        EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(50));
    }
}

}  // namespace
