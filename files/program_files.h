// The files that the install puts in the program's folder, which no scene may be saved over.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class ProgramFiles {
public:
    /// The launcher, the main program, the font and the icon, by name.
    static std::vector<std::string_view> Names();
    /// The name of the one that a save to `path` would replace, if any. They are looked for in `startFolder`,
    /// where the program was started and found its font and icon, and beside the program that runs.
    static std::optional<std::string> At(const std::string& path, const std::string& startFolder);
};
