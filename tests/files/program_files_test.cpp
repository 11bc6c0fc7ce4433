// The files of the program itself, which a scene is never saved over.
#include <cstdlib>
#include <set>

#include "files/program_files.h"
#include "tests/files/fixture.h"

namespace {

namespace fs = std::filesystem;

TEST(ProgramFiles, AreAllThatTheInstallPutsInTheProgramsFolder) {
    const TempFolder prefix;
    // Runs the real install of this build into an empty folder, so the list is checked against
    // what users get.
    const std::string install =
        std::string(CMAKE_COMMAND " --install " BUILD_FOLDER " --prefix ") + prefix.Path().c_str();
    ASSERT_EQ(std::system(install.c_str()), 0);

    std::set<std::string> installed;
    for (const fs::directory_entry& entry : fs::directory_iterator(prefix.Path()))
        installed.insert(entry.path().filename());
    const std::vector<std::string_view> names = ProgramFiles::Names();
    EXPECT_EQ(installed, std::set<std::string>(names.begin(), names.end()));
    // Spelled out once more, so that a change made to both the install and the list is still
    // noticed here.
    EXPECT_EQ(installed, (std::set<std::string>{"plexara", ".plexarabin", ".Pfont", "icon.bmp"}));
}

TEST(ProgramFiles, AreFoundByEveryRoadIntoTheirFolderAndNowhereElse) {
    const TempFolder program, other;
    for (std::string_view name : ProgramFiles::Names())
        if (name != "icon.bmp") WriteFile(program / name, "own");  // a missing one is kept free too
    fs::create_directory(program / "sub");
    WriteFile(program / "sub/plexara", "");
    WriteFile(other / "plexara", "");
    fs::create_symlink(program.Path(), other / "to program");
    fs::create_symlink(program / "plexara", other / "to launcher");
    fs::create_symlink(program / "icon.bmp", other / "to no icon");
    // This link lies in the program's folder but leads out of it, and "plexara2" reaches the same
    // outside file through it. Neither counts, because the place where the links end decides.
    fs::create_symlink(other / "plexara", program / "out");
    fs::create_symlink("out", program / "plexara2");

    const std::string relative = fs::relative(program.Path()).string();
    // Each path is paired with the name it must resolve to, or with null if it is none of the
    // program's files. A link to the absent icon still counts, while the right name in a subfolder
    // or with a capital letter does not.
    const std::pair<std::string, const char*> cases[] = {
        {program / "plexara", "plexara"},   {program / ".plexarabin", ".plexarabin"},
        {program / ".Pfont", ".Pfont"},     {program / "icon.bmp", "icon.bmp"},
        {program / "./plexara", "plexara"}, {program / "sub/../.Pfont", ".Pfont"},
        {relative + "/plexara", "plexara"}, {other / "to program/icon.bmp", "icon.bmp"},
        {other / "to launcher", "plexara"}, {other / "to no icon", "icon.bmp"},
        {program / "sub/plexara", nullptr}, {other / "plexara", nullptr},
        {program / "scene", nullptr},       {program / "out", nullptr},
        {program / "plexara2", nullptr},    {program / "Plexara", nullptr},
    };
    for (const auto& [path, own] : cases) {
        SCOPED_TRACE(path);
        EXPECT_EQ(ProgramFiles::At(path, program.Path()),
                  own ? std::optional<std::string>(own) : std::nullopt);
    }
}

TEST(ProgramFiles, AreKeptBesideTheProgramThatRuns) {
    // The link leads to the running executable, here the test itself.
    const fs::path running = fs::read_symlink("/proc/self/exe").parent_path();
    const TempFolder elsewhere;
    // The folder passed in is a different one, so the match comes from where the program runs.
    EXPECT_EQ(ProgramFiles::At(running / ".plexarabin", elsewhere.Path()), ".plexarabin");
    // The name is right, but the file lies one level below the folder given and not beside the
    // running program.
    EXPECT_EQ(ProgramFiles::At(elsewhere / ".plexarabin", elsewhere.Path().parent_path()), std::nullopt);
}

}  // namespace
