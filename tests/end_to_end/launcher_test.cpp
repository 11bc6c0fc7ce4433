// The launcher, mostly with a script in place of the main program.
#include <dlfcn.h>

#include <SDL.h>

#include "tests/end_to_end/program_fixture.h"

namespace {

class Launcher : public ProgramTest {
protected:
    void ReplaceProgram(const std::string& script) {
        WriteFile(Home / ".plexarabin", "#!/bin/sh\n" + script);
    }
};

TEST_F(Launcher, PassesOnThreeArgumentsAndBecomesTheProgram) {
    // Prints its own name and each argument in brackets, so that empty ones and spaces show. The
    // status of 7 has to come from the script. Of the five arguments in the last case, three
    // arrive.
    ReplaceProgram("printf '[%s]' \"$0\" \"$@\"; exit 7");
    const std::pair<Arguments, std::string> cases[] = {
        {{}, ""},
        {{"-l", "my scene"}, "[-l][my scene]"},
        {{"", "*", "$HOME"}, "[][*][$HOME]"},
        {{"-p", "800", "600", "-l", "scene"}, "[-p][800][600]"},
    };
    for (const auto& [arguments, passed] : cases)
        EXPECT_EQ(RunWith(arguments), (Outcome{7, "[./.plexarabin]" + passed, ""}));
}

TEST_F(Launcher, SearchesBesideTheProgramThenTheUsersLibrariesThenTheSystemsThenHere) {
    ReplaceProgram("printf %s \"$LD_LIBRARY_PATH\"");
    // An empty entry would mean the current directory, ahead of its turn.
    const std::pair<Environment, std::string> cases[] = {
        {{{"HOME", "/home/ada"}, {"LD_LIBRARY_PATH", "/opt/a:/opt/b"}},
         "/opt/a:/opt/b:/home/ada/.local/lib:"},
        {{{"HOME", "/home/ada"}, {"LD_LIBRARY_PATH", ""}}, "/home/ada/.local/lib:"},
        {{{"HOME", std::nullopt}, {"LD_LIBRARY_PATH", std::nullopt}}, ""},
    };
    // The launcher must leave $ORIGIN as it stands, because the dynamic loader is what replaces it
    // with the program's folder. With HOME and the variable both unset, the system's folders
    // follow directly.
    for (const auto& [environment, users] : cases)
        EXPECT_THAT(RunWith({}, environment).Out,
                    MatchesRegex("[$]ORIGIN/lib:" + users + "(/usr/[^:]+:)+[.]"));
}

TEST_F(Launcher, ALibraryBesideTheProgramIsTheOneLoaded) {
    Dl_info sdl;
    // Asks the dynamic loader which file the test's own SDL came from, so the copy is one that
    // loads on this machine.
    ASSERT_TRUE(dladdr(SDL_Linked_Version(), &sdl));
    std::filesystem::create_directory(Home / "lib");
    std::filesystem::copy_file(sdl.dli_fname, Home / "lib/libSDL-1.2.so.0");

    Modeller program(Home);
    EXPECT_THAT(program.Proc("maps"), HasSubstr(Home / "lib/libSDL-1.2.so.0"));
    EXPECT_EQ(program.Quit(), QuitAfter());
}

TEST_F(Launcher, SaysWhyItCannotStartTheProgram) {
    const TempFolder elsewhere;
    // The program is looked for in the current folder, not beside the launcher, so starting from
    // elsewhere fails.
    EXPECT_EQ(Process(Home / "plexara", {"-v"}, elsewhere.Path()).Finish(),
              (Outcome{255, "", "Can't start ./.plexarabin: No such file or directory\n"}));

    // Without an execute bit even root is refused.
    std::filesystem::permissions(Home / ".plexarabin", std::filesystem::perms::owner_read);
    EXPECT_EQ(RunWith({"-v"}), (Outcome{255, "", "Can't start ./.plexarabin: Permission denied\n"}));
}

}  // namespace
