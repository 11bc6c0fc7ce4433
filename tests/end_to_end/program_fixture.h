// What the tests of the real program share.
#pragma once

#include <gmock/gmock.h>

#include "tests/end_to_end/driver/modeller.h"

using testing::HasSubstr;
using testing::MatchesRegex;

/// The colour of a selected control point.
inline constexpr Rgb Selected{255, 255, 0};

inline void PrintTo(const Outcome& outcome, std::ostream* out) {
    *out << "status " << outcome.Status << ", stdout:\n" << outcome.Out << "stderr:\n" << outcome.Err;
}

/// A run that was quit, and printed `progress` on the way. Any sanitizer report spoils the status and stderr.
inline Outcome QuitAfter(const std::string& progress = "") {
    return {0, "res: 720x540\n" + progress + "Plexara quit\n", ""};
}

class ProgramTest : public testing::Test {
protected:
    const Installation Home;

    /// Runs the launcher to its end.
    Outcome RunWith(const Arguments& arguments, const Environment& environment = {}) const {
        return Process("./plexara", arguments, Home.Path(), environment).Finish();
    }
};

enum SdlLibrary { SdlOfTheSystem, SdlCompat };

/// Runs on the system's SDL 1.2 and again on sdl12-compat. On newer systems the two are the same.
class OnEachSdl : public ProgramTest, public testing::WithParamInterface<SdlLibrary> {
protected:
    std::unique_ptr<Modeller> Start(const Arguments& arguments = {}, Environment environment = {}) const {
        if (GetParam() == SdlOfTheSystem) return std::make_unique<Modeller>(Home, arguments, environment);
        environment["LD_LIBRARY_PATH"] = SDL_COMPAT_FOLDER;
        auto program = std::make_unique<Modeller>(Home, arguments, environment);
        EXPECT_TRUE(program->Proc("maps").find("/libSDL2-") != std::string::npos)
            << "sdl12-compat, which alone loads SDL 2, is not in use";
        return program;
    }
};

inline void PrintTo(SdlLibrary library, std::ostream* out) {
    *out << (library == SdlCompat ? "Compat" : "System");
}
