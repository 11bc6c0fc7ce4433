/*
 * Turns the arguments into either the options to run with or a status to end with. The loop and
 * the `value` helper advance the same iterator, so an option's values are used up before the next
 * option is looked for. A mistake doesn't stop the loop: the remaining arguments are still read,
 * and the usage text is printed once, at the end.
 */
#include "shell/app/command_line.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string_view>

namespace {

constexpr std::size_t MaxFileNameLength = 255;

constexpr char Version[] =
    "Version:  1.03.1 alpha\n"
    "Released: May 1, 2002\n\n";

constexpr char Usage[] =
    "Usage: plexara [options ...]\n\n"
    "Options:\n"
    "\t-l\tFilename\t\t\t(Load File)\n"
    "\t-p\tWidth Height\t\t\t(Default 720x540)\n"
    "\t-f\tWidth Height\t\t\t(Full Screen Mode)\n"
    "\t-v\tVersion and Release Date\n";

// Text without a leading number gives 0, and what follows a number is ignored: "640x" gives 640.
int ToInt(const char* text) { return std::clamp<long>(std::strtol(text, nullptr, 10), INT_MIN, INT_MAX); }

}  // namespace

std::variant<Options, ExitStatus> ParseCommandLine(std::span<char* const> arguments) {
    // Of -v and a mistake, whichever comes last decides. With neither, the program runs.
    std::optional<ExitStatus> outcome;
    Options options;

    auto next = arguments.begin();
    // When the arguments run out, the result is an empty string and not null, so callers can
    // convert it unchecked.
    const auto value = [&]() -> const char* {
        if (next != arguments.end()) return *next++;
        outcome = ExitMistaken;
        return "";
    };
    while (next != arguments.end()) {
        const std::string_view option = *next++;
        if (option == "-p" || option == "-f") {
            options.FullScreen |= option == "-f";
            options.ScreenWidth = ToInt(value());
            options.ScreenHeight = ToInt(value());
        } else if (option == "-l") {
            // The value is taken as it comes, even if it looks like an option: in "-l -v", the
            // file is "-v".
            options.CommandLineFile = value();
            if (options.CommandLineFile.size() > MaxFileNameLength) outcome = ExitMistaken;
        } else if (option == "-v") {
            // Printed at once, so "-v -x" shows the version and then the usage text, and ends with
            // 2.
            std::fputs(Version, stdout);
            outcome = ExitShown;
        } else {
            outcome = ExitMistaken;
        }
    }

    if (outcome == ExitMistaken) std::fputs(Usage, stdout);
    if (outcome) return *outcome;
    return options;
}
