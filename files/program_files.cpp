/*
 * Tells whether a save would land on an installed file, comparing the name first and then the
 * identity of the folder.
 */
#include "files/program_files.h"

#include <algorithm>
#include <filesystem>

#include "files/common/whole_file.h"

std::vector<std::string_view> ProgramFiles::Names() {
    std::vector<std::string_view> names;
    // PROGRAM_FILES has to end in a slash, as each step drops a name and the slash after it:
    // "a/b/" gives "a", then "b".
    for (std::string_view rest = PROGRAM_FILES; !rest.empty(); rest.remove_prefix(names.back().size() + 1))
        names.push_back(rest.substr(0, rest.find('/')));
    return names;
}

std::optional<std::string> ProgramFiles::At(const std::string& path, const std::string& startFolder) {
    // The file that the save would replace, and the folder that it is in, by whatever road they are named.
    const std::filesystem::path target = FollowLinks(path);
    const std::string name = target.filename();
    if (const auto names = Names(); std::ranges::find(names, name) == names.end()) return std::nullopt;

    std::error_code error;
    const std::filesystem::path running = std::filesystem::read_symlink("/proc/self/exe", error);
    // A bare name has an empty parent, which "." turns into the current directory. If the link
    // can't be read, its folder is empty and passed over.
    for (const std::filesystem::path& folder : {std::filesystem::path(startFolder), running.parent_path()})
        if (!folder.empty() && std::filesystem::equivalent(target.parent_path() / ".", folder, error))
            return name;
    return std::nullopt;
}
