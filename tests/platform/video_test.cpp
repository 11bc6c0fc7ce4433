/*
 * Checks, in a process of its own, that Video::Start fails and leaves an SDL error when the
 * environment names neither a display nor a driver.
 */
#include "platform/video.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

TEST(Video, WithNoDisplayItFailsInsteadOfDrawingInTheTerminal) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");  // a fresh process, in which SDL hasn't started
    const auto start = [] {
        unsetenv("DISPLAY");
        unsetenv("SDL_VIDEODRIVER");
        std::_Exit(!Video::Start() && *SDL_GetError() ? EXIT_SUCCESS : EXIT_FAILURE);
    };
    EXPECT_EXIT(start(), testing::ExitedWithCode(EXIT_SUCCESS), "");
}
