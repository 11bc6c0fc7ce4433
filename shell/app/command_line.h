// The options of the main program.
#pragma once

#include <optional>
#include <span>
#include <string>

struct Options {
    int ScreenWidth = 720, ScreenHeight = 540;
    bool FullScreen = false;
    std::string CommandLineFile;  ///< The native scene to start with; empty for none.
};

/// The options to run with; none if the version or the usage text was printed instead.
std::optional<Options> ParseCommandLine(std::span<char* const> arguments);
