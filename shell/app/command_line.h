// The options of the main program.
#pragma once

#include <span>
#include <string>
#include <variant>

struct Options {
    int ScreenWidth = 720, ScreenHeight = 540;
    bool FullScreen = false;
    std::string CommandLineFile;  ///< The native scene to start with; empty for none.
};

/// The status to end with at once: after the version, or after the usage text for a mistake.
enum ExitStatus { ExitShown = 0, ExitMistaken = 2 };

/// The options to run with, or, if the version or the usage text was printed instead, the status to end with.
std::variant<Options, ExitStatus> ParseCommandLine(std::span<char* const> arguments);
