// The main program as a process: its command line, its window, and the ways in which it ends.
#include <chrono>
#include <csignal>
#include <tuple>

#include "platform/format.h"
#include "tests/end_to_end/program_fixture.h"

namespace {

const std::string Version = "Version:  1.03.1 alpha\nReleased: May 1, 2002\n\n";
const std::string Usage =
    "Usage: plexara [options ...]\n\nOptions:\n\t-l\tFilename\t\t\t(Load File)\n"
    "\t-p\tWidth Height\t\t\t(Default 720x540)\n\t-f\tWidth Height\t\t\t(Full Screen Mode)\n"
    "\t-v\tVersion and Release Date\n";
// Both go, as SDL_VIDEODRIVER could pick a driver that needs no X display.
const Environment NoDisplay{{"DISPLAY", std::nullopt}, {"SDL_VIDEODRIVER", std::nullopt}};

using CommandLine = ProgramTest;

TEST_F(CommandLine, TheVersionAndTheUsageNeedNoDisplay) {
    // A mistake ends with the status that scripts take for a bad command line, after the version too.
    constexpr int Shown = 0, Mistaken = 2;
    // The order counts: "oops -v" prints the version alone and ends with 0, while "-v oops" prints
    // both texts and ends with 2. A file name of 255 characters is accepted, and one of 256 is a
    // mistake.
    const std::tuple<Arguments, int, std::string> cases[] = {
        {{"-v"}, Shown, Version},
        {{"--help"}, Mistaken, Usage},
        {{"-V"}, Mistaken, Usage},
        {{"scene"}, Mistaken, Usage},
        {{"-l"}, Mistaken, Usage},
        {{"-p", "800"}, Mistaken, Usage},
        {{"-f"}, Mistaken, Usage},
        {{"oops", "-v"}, Shown, Version},
        {{"-v", "oops"}, Mistaken, Version + Usage},
        {{"-p", "800", "600", "oops"}, Mistaken, Usage},
        {{"-p", "800", "600", "-v"}, Shown, Version},
        {{"-p", "-v"}, Mistaken, Usage},  // a value is never taken for an option
        {{"-v", "-l", std::string(255, 'x')}, Shown, Version},
        {{"-l", std::string(256, 'x')}, Mistaken, Usage},
        {{"-l", std::string(100000, 'x')}, Mistaken, Usage},
    };
    // Starts the program directly, since the launcher hands on three arguments at most and would
    // drop the fourth word of "-p 800 600 oops".
    for (const auto& [arguments, status, printed] : cases)
        EXPECT_EQ(Process("./.plexarabin", arguments, Home.Path(), NoDisplay).Finish(),
                  (Outcome{status, printed, ""}))
            << testing::PrintToString(arguments).substr(0, 80);

    // The launcher becomes the program, and so ends as it does.
    EXPECT_EQ(RunWith({"-l"}, NoDisplay), (Outcome{Mistaken, Usage, ""}));
    EXPECT_EQ(RunWith({"-v"}, NoDisplay), (Outcome{Shown, Version, ""}));
}

TEST_F(CommandLine, AFailureToOpenTheWindowIsOneLineAndStatusOne) {
    const auto failure = [](const std::string& what) {
        return testing::FieldsAre(1, "", MatchesRegex(what + " failed: [^\n]+\n"));
    };
    EXPECT_THAT(RunWith({}, NoDisplay), failure("Video initialization"));
    EXPECT_THAT(RunWith({"-p", "-5", "300"}), failure("Video mode set"));
    // Too large for 32 bits, this width has to end in the same failure and not wrap round to a
    // usable size.
    EXPECT_THAT(RunWith({"-p", "99999999999", "300"}), failure("Video mode set"));
}

TEST_F(CommandLine, TheSizeIsReportedAtOnceEvenToAPipe) {
    const std::pair<Arguments, std::string> cases[] = {
        {{}, "res: 720x540\n"},
        {{"-p", "800", "600px"}, "res: 800x600\n"},
        {{"-f", "1280", "1024"}, "res: 1280x1024\n"},
    };
    for (const auto& [arguments, line] : cases) {
        Modeller program(Home, arguments);
        // The constructor has waited for the first frame, by which time the line must be here. The
        // C library holds back output to a pipe until its buffer fills, unless the program flushes
        // it.
        EXPECT_EQ(program.Out(), line);
        EXPECT_EQ(program.Quit(), (Outcome{0, line + "Plexara quit\n", ""}));
    }
}

TEST_F(CommandLine, AFileThatCannotBeLoadedIsNamedAndTheProgramStarts) {
    for (const std::string name : {"missing", "icon.bmp", "."}) {
        const Outcome outcome = Modeller(Home, {"-l", name}).Quit();
        EXPECT_EQ(outcome.Status, 0);
        EXPECT_THAT(outcome.Err, MatchesRegex("Can't load " + name + ": [^\n]+\n"));
    }
}

TEST_F(CommandLine, AFileWhoseNameTheSceneCutsIsNamedWithWhatWasCut) {
    // A name that fills its field to the last byte, which Plexara leaves for the zero that ends it.
    MaterialList materials;
    Object_Manager scene(&materials);
    const std::string name(63, 'n');
    materials.Create(1, name);
    ASSERT_TRUE(FileIO::SaveFile(Home / "long", &scene, &materials, FileNative));
    std::string bytes = FileContents(Home / "long");
    // Replaces the zero behind the 63 letters, so nothing ends the name within its field and the
    // loader has to cut it itself.
    bytes[bytes.find(name) + name.size()] = 'n';
    WriteFile(Home / "long", bytes);

    const Outcome outcome = Modeller(Home, {"-l", "long"}).Quit();
    EXPECT_EQ(outcome.Status, 0);
    EXPECT_EQ(outcome.Err, "long: Loaded, but cut a name to 63 characters\n");
}

TEST_F(CommandLine, APipeThatIsClosedDoesNotEndTheProgram) {
    Modeller program(Home);
    // From here on a write to standard output raises SIGPIPE, which by default would end the
    // program with a status of -13. The mesh must still be written to its last line.
    program.StopReading();
    program.Add(PrimitiveCurve);
    program.Save("mesh", FileDXF);
    EXPECT_THAT(FileContents(Home / "mesh"), testing::EndsWith("EOF\n"));
    EXPECT_EQ(program.Quit().Status, 0);
}

using RunningProgram = OnEachSdl;
INSTANTIATE_TEST_SUITE_P(, RunningProgram, testing::Values(SdlOfTheSystem, SdlCompat));

TEST_P(RunningProgram, EndsOnInterruptAndOnTerminate) {
    for (int signal : {SIGINT, SIGTERM}) {
        const auto program = Start();
        kill(program->ID(), signal);
        // A status of -2 or -15 means that the program dies of the signal itself, and without its
        // farewell line.
        EXPECT_EQ(program->Finish(), (Outcome{-signal, "res: 720x540\n", ""}));
    }
}

TEST_P(RunningProgram, EndsWhenTheServerGoes) {
    // A separate server, as it is going to be killed. With -displayfd 1 it picks a free display
    // and prints the number; the newline shows that the number is complete.
    Process server("Xvfb", {"-displayfd", "1", "-screen", "0", "800x600x24", "-nolisten", "tcp", "-noreset"});
    server.Await("a display", [&] { return server.Out().ends_with("\n"); });
    Environment environment{{"DISPLAY", ":" + server.Out().substr(0, server.Out().size() - 1)}};
    if (GetParam() == SdlCompat) environment["LD_LIBRARY_PATH"] = SDL_COMPAT_FOLDER;
    Process program("./plexara", {}, Home.Path(), environment);
    program.Await("the window", [&] { return program.Out() == "res: 720x540\n"; });

    kill(server.ID(), SIGTERM);
    EXPECT_EQ(program.Finish(), (Outcome{1, "res: 720x540\n", "The X server has gone\n"}));
}

TEST_P(RunningProgram, SeldomWakesWhileIdleYetRepeatsAHeldKey) {
    const auto program = Start();
    program->Add(PrimitiveSphere);
    program->Move(Modeller::InView);
    const Picture wireFrame = program->Screenshot();

    // A busy machine only makes this take longer.
    const auto start = std::chrono::steady_clock::now();
    // Compares the count of sleeps with one taken before the wait. More than 20 naps must take
    // over half a second, so a loop that woke every 10 ms, done in about 210 ms, would fail.
    program->Await("20 more naps", [&, last = program->Sleeps() + 20] { return program->Sleeps() > last; });
    EXPECT_GT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500));

    Xdotool({"keydown", "KP_Add"});
    program->Await("a step nearer", [&] { return program->Screenshot() != wireFrame; });
    // The first picture is taken when the wait begins. Another that differs from it and from the
    // start shows a second step from a single key press.
    program->Await("the key to repeat", [&, first = program->Screenshot()] {
        const Picture now = program->Screenshot();
        return now != first && now != wireFrame;
    });
    // The server keeps a key down until it is told otherwise, and later input would meet it.
    Xdotool({"keyup", "KP_Add"});
    EXPECT_EQ(program->Quit(), QuitAfter());
}

TEST_P(RunningProgram, AGrabEndsUnderThePointerHoweverManyMotionsPileUp) {
    const Spot start = Modeller::Shown({});
    const auto grab = [&](const Arguments& burst) {
        const auto program = Start();
        program->Add(PrimitiveSphere);
        program->Open("g");
        program->Move(start);
        // Stopped, the program can read no events, so the burst is waiting in full when it goes
        // on.
        kill(program->ID(), SIGSTOP);
        Xdotool(burst);
        kill(program->ID(), SIGCONT);
        program->Settle();
        return program->Screenshot();
    };

    // `many` holds 300 moves of one pixel each, and `last` ends up as the final one alone. Equal
    // pictures mean that the steps between leave no trace.
    Arguments many, last;
    for (int dx = 1; dx <= 300; ++dx) {
        last = {"mousemove", std::to_string(start.X + dx), std::to_string(start.Y)};
        many.insert(many.end(), last.begin(), last.end());
    }
    EXPECT_TRUE(grab(many) == grab(last));
}

TEST_P(RunningProgram, AResizedWindowLooksAndWorksLikeOneThatBeganAtThatSize) {
    for (auto [width, height] : {std::pair{1100, 800}, {500, 400}}) {
        SCOPED_TRACE(testing::Message() << width << " x " << height);
        // The panel shifts with the height: the button is at y = 644 in a window 800 high and at
        // 364 in one 400 high.
        const Spot sphereButton{400, int(0.7 * height) + 84};
        const auto useAndLook = [&](Modeller& program) {
            program.Click(sphereButton);
            program.Open("z");
            return program.Screenshot(width, height);
        };

        const auto fresh = Start({"-p", std::to_string(width), std::to_string(height)});
        const Picture empty = fresh->Screenshot(width, height), expected = useAndLook(*fresh);
        // Makes sure that the sphere is in the picture. Otherwise two equally empty views would
        // pass as equal below.
        ASSERT_NE(expected.At(width / 2 + 5, height / 3), empty.At(width / 2 + 5, height / 3));
        fresh->Quit();

        const auto resized = Start();
        resized->Open("q");  // a popup doesn't outlast a resize
        resized->Resize(width, height);
        EXPECT_TRUE(useAndLook(*resized) == expected);
        EXPECT_EQ(resized->Quit(), QuitAfter(Format("res: %dx%d\n", width, height)));
    }
}

}  // namespace
