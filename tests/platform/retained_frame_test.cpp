/*
 * Draws rectangles through OpenGL and, in parallel, into Expected, then compares that with a
 * screenshot of the window. The buffer swap is replaced by one that fills the back buffer with
 * Garbage, so earlier frames can only show if RetainedFrame brings them back. Expected gathers the
 * rectangles from frame to frame until Resize starts it afresh.
 */
#include "platform/retained_frame.h"

#include <gtest/gtest.h>

#include "platform/gl_state.h"
#include "platform/screen_drawing.h"
#include "platform/video.h"
#include "tests/platform/screen/screen.h"

namespace {

constexpr Rgb Red{200, 10, 30}, Green{1, 254, 127}, Blue{33, 66, 199};

/// Paints rectangles into frames, and into the picture that the screen ought to show.
class Frames : public testing::Test {
protected:
    void SetUp() override {
        SpoilBackBufferAtSwaps();
        Resize(301, 203);
    }

    void Resize(int width, int height) {
        OpenGLWindow(width, height);
        // The new pixels are zero, hence black, and nothing of the old size carries over.
        Expected = {width, height, std::vector<Rgb>(width * height)};
    }

    /// From the top left of the window, or of the area of a ScopedScreenDrawing that lies at `origin`.
    void Paint(int x, int y, int w, int h, Rgb color, int origin = 0) {
        glColor3ubv(color.data());
        glRecti(x, y, x + w, y + h);
        // OpenGL counts from the corner of the area, but Expected from that of the window. With an
        // origin of 20, an x of 40 and a width of 30, columns 60 to 89 are filled.
        for (int row = origin + y; row < origin + y + h; ++row)
            std::fill_n(&Expected.Pixels[row * Expected.Width + origin + x], w, color);
    }

    void Frame(int x, int y, int w, int h, Rgb color) {
        // Restoring must come first, or it would cover the new rectangle with the last frame.
        RetainedFrame::Restore();
        glViewport(0, 0, Expected.Width, Expected.Height);
        LoadPixelProjection(Expected.Width, Expected.Height);
        Paint(x, y, w, h, color);
        RetainedFrame::Present();
    }

    Picture Expected;
};

TEST_F(Frames, EachAddsToTheLastWhateverTheSwapLeavesAndTheSizeIs) {
    // The sizes grow and shrink, and only 256 x 128 has powers of two for both sides.
    for (auto [width, height] : {std::pair{301, 203}, {720, 540}, {256, 128}, {40, 900}}) {
        SCOPED_TRACE(testing::Message() << width << " x " << height);
        Resize(width, height);
        Frame(0, 0, width, 1, Red);
        // Proves that the swap spoiled the whole buffer, all 61,103 pixels at 301 x 203; otherwise
        // the red row might have survived there by itself.
        ASSERT_EQ(Picture::Read().Count(Garbage), width * height);
        // These rectangles touch the right and bottom edges, where a picture that is shifted or
        // flipped would show.
        Frame(width - 1, 0, 1, height, Green);
        Frame(0, height - 7, 13, 7, Blue);
        EXPECT_TRUE(Screenshot() == Expected);
    }
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST_F(Frames, SurviveAModeThatIsRefused) {
    Frame(10, 10, 50, 50, Red);
    ASSERT_FALSE(Video::SetMode(-1, -1));
    // Overlaps the red square in rows and columns 40 to 59, so both the old frame and the new
    // paint are checked.
    Frame(40, 40, 50, 50, Green);
    EXPECT_TRUE(Screenshot() == Expected);
}

TEST_F(Frames, NeitherHeedNorChangeTheCallersState) {
    Frame(10, 10, 50, 50, Red);
    glViewport(1, 2, 3, 4);
    glScissor(1, 2, 3, 4);
    // This blending keeps the destination as it is, so a copy that heeded it would draw nothing.
    glBlendFunc(GL_ZERO, GL_ONE);
    glBindTexture(GL_TEXTURE_2D, 77);
    const ScopedEnable scissor(GL_SCISSOR_TEST), blend(GL_BLEND), depth(GL_DEPTH_TEST), lighting(GL_LIGHTING);
    glScalef(2, 2, 2);

    const auto state = [] {
        std::vector<std::array<float, 16>> values;
        // A matrix fills all 16 floats; shorter values leave the rest at zero, so whole arrays can
        // be compared.
        for (GLenum name : {GL_VIEWPORT, GL_SCISSOR_TEST, GL_BLEND, GL_DEPTH_TEST, GL_LIGHTING, GL_TEXTURE_2D,
                            GL_TEXTURE_BINDING_2D, GL_MODELVIEW_MATRIX, GL_PROJECTION_MATRIX})
            glGetFloatv(name, values.emplace_back().data());
        return values;
    };
    const auto before = state();
    RetainedFrame::Restore();
    RetainedFrame::Present();
    EXPECT_EQ(state(), before);
    EXPECT_TRUE(Screenshot() == Expected);
}

TEST_F(Frames, ScreenDrawingShowsOverTheLastOneAndGoesWithTheNext) {
    constexpr int Margin = 20;
    // The viewport counts from the bottom, so a y of 0 with the height cut by 20 leaves the gap at
    // the top: the area's top left is at (20, 20) in the window.
    const ViewportRect area{Margin, 0, Expected.Width - Margin, Expected.Height - Margin};
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        Frame(30 * round, 10, 50, 50, Red);
        ASSERT_TRUE(Screenshot() == Expected);

        const Picture frame = Expected;
        for (int stroke = 0; stroke < 2; ++stroke) {
            {
                const ScopedScreenDrawing screen(area);
                Paint(40 * stroke, 20 * round, 30, 3, Green, Margin);
            }
            EXPECT_TRUE(Screenshot() == Expected);
        }
        // Forgets the two strokes, which the next round's frame must wipe from the window.
        Expected = frame;
    }
}

}  // namespace
