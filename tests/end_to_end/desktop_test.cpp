// The real program under a window manager, which takes keys, moves edges and hides windows at any time. It is
// a third party that nothing can settle, so these tests wait for what they expect.
#include <csignal>

#include "platform/format.h"
#include "tests/end_to_end/program_fixture.h"
#include "tests/files/fixture.h"

namespace {

constexpr Rgb BarTop{224, 224, 232};

// A test has Openbox running from the start, launches the program and steers it through xdotool.
// Send and the calls built on it wait until the program has settled; Xdotool alone doesn't, which
// matters wherever the program is busy or stopped.
class OnADesktop : public OnEachSdl {
protected:
    /// With room all round the window, and the keyboard in it.
    void Launch() {
        Program = Start();
        // The driver asks for a window at 0,0. Moving it by 200 leaves room for spots outside it:
        // y = -60 in the window is still y = 140 on the screen.
        Xdotool({"windowmove", Program->Window(), "200", "200"});
        Program->Await("the window to move", [&] { return Program->Frame().X >= 200; });
        Activate();
    }

    void Activate() {
        Program->Send({"windowactivate", "--sync", Program->Window()});
        Program->Move(Modeller::InView);
    }

    /// Openbox holds the pointer from a press until it has passed the press on, and the rest follows that.
    void Expect(const std::string& what, const std::function<bool(const Picture&)>& shown) {
        Program->Await(what, [&] { return shown(Program->Screenshot()); });
    }

    void ExpectButtonsToWork() {
        const auto view = [](const Picture& window) { return window.Crop(0, 30, Modeller::Width, 320); };
        const Picture before = view(Program->Screenshot());
        Program->Add(PrimitiveSphere);
        Expect("a sphere", [&](const Picture& now) { return view(now) != before; });
    }

    void ExpectLayoutToFill(int width, int height) {
        // The size on the screen, the size printed and the picture can change at different times,
        // so all three have to hold in one look. At 800 by 620 the pixel is in column 799, about
        // row 434.
        Program->Await("the layout", [&] {
            const Rect frame = Program->Frame();
            return frame.W == width && frame.H == height &&
                   Program->Out().ends_with(Format("%dx%d\n", width, height)) &&
                   Program->Screenshot(width, height).At(width - 1, 0.7 * height) == BarTop;
        });
    }

    // Declared before Program, so the window manager starts first and is destroyed last.
    const Desktop Manager;
    std::unique_ptr<Modeller> Program;
};
INSTANTIATE_TEST_SUITE_P(, OnADesktop, testing::Values(SdlOfTheSystem, SdlCompat));

TEST_P(OnADesktop, ButtonsWorkAfterAltTabAndBack) {
    Launch();
    // With no other window the focus stays where it is, and only the keyboard is taken for a while.
    const Picture before = Program->Screenshot();
    Program->Send({"keydown", "alt", "key", "Tab"});
    Expect("the list of windows", [&](const Picture& now) { return now != before; });
    Program->Send({"keyup", "alt"});
    Expect("the list to go", [&](const Picture& now) { return now == before; });
    ExpectButtonsToWork();
}

TEST_P(OnADesktop, ARenderCanBeCancelledAfterAltTabAwayAndBackWhileItRuns) {
    // Gives Alt+Tab a window to go to, and lives until the test ends.
    const OtherWindow other;
    Launch();
    Program->TurnTo(4);
    Program->Click(Modeller::InMainPanel(225, 45));  // one thread
    Program->Click(Modeller::InMainPanel(150, 47));  // 16 rays
    Program->Drag({450, 426}, {560, 426});           // 512 pixels

    // The program is busy until the render ends, so nothing waits for its answer.
    const auto clickAt = [&](Spot at) {
        const Rect frame = Program->Frame();
        Xdotool({"mousemove", std::to_string(frame.X + at.X), std::to_string(frame.Y + at.Y), "click", "1"});
    };
    const auto altTab = [&] {
        Xdotool({"keydown", "alt", "key", "Tab"});
        Xdotool({"keyup", "alt"});
    };
    constexpr Rgb ButtonBlue{128, 144, 160};
    constexpr Spot CancelRender{150, 523};
    // The running render is recognised by the colour at the very spot to be clicked, read from the
    // screen, so the busy program needn't answer.
    const auto showsCancel = [&](const Picture& now) {
        return now.At(CancelRender.X, CancelRender.Y) == ButtonBlue;
    };
    clickAt(Modeller::InMainPanel(90, 25));
    Expect("the render", showsCancel);
    altTab();
    WaitUntil("the other window to have the keyboard", [&] { return other.HasFocus(); });
    altTab();
    WaitUntil("the keyboard back", [&] { return !other.HasFocus(); });

    clickAt(CancelRender);
    Expect("the render page", [&](const Picture& now) { return !showsCancel(now); });
}

TEST_P(OnADesktop, TheWindowEndsAtTheSizeThatItsCornerIsDraggedTo) {
    Launch();
    // Just below the window's contents near the right corner, so the press lands on the frame and
    // not in the program's window.
    const Spot grip{Modeller::Width - 5, Modeller::Height + 2};
    const Rect frame = Program->Frame();
    Program->Move(grip);
    Program->Send({"mousedown", "1"});

    // The whole drag piles up while the program is busy.
    kill(Program->ID(), SIGSTOP);
    // Eight steps of 10 add 80 to a window of 720 by 540, which gives 800 by 620. The program is
    // stopped, so Send would wait in vain for it to settle. Openbox still resizes the window, and
    // waiting for the width from the second step on keeps the sizes apart.
    for (int step = 1; step <= 8; ++step) {
        const int way = 10 * step;
        Xdotool(
            {"mousemove", std::to_string(frame.X + grip.X + way), std::to_string(frame.Y + grip.Y + way)});
        if (step > 1) WaitUntil("the corner to follow", [&] { return Program->Frame().W == frame.W + way; });
    }
    Xdotool({"mouseup", "1"});
    kill(Program->ID(), SIGCONT);

    ExpectLayoutToFill(800, 620);
    EXPECT_EQ(Program->Quit(), QuitAfter("res: 800x620\n"));
}

TEST_P(OnADesktop, ASizeOfZeroFillsAsMuchOfTheDesktopAsIsGranted) {
    // An entry without a value keeps the driver from filling in its own position of 0,0, since
    // try_emplace leaves a key that is already there.
    Program = Start({"-p", "0", "0"}, {{"SDL_VIDEO_WINDOW_POS", std::nullopt}});
    Program->Await("a large window", [&] {
        const Rect frame = Program->Frame();
        return frame.H > 900 && Program->Out().ends_with(Format("res: %dx%d\n", frame.W, frame.H));
    });
}

TEST_P(OnADesktop, ABarReleasedAboveTheWindowGoesToTheTop) {
    Launch();
    Program->Drag({600, 27}, {600, 125});
    Expect("the control panel", [](const Picture& now) { return now.At(700, 125) == BarTop; });
    // The release comes 60 pixels above the window, where the bar can't follow, so it has to stop
    // at the top.
    Program->Drag({600, 127}, {600, -60});
    Expect("the bar at the top", [](const Picture& now) { return now.At(700, 25) == BarTop; });
}

TEST_P(OnADesktop, ShiftAndTheRightButtonAddAndRemoveAPoint) {
    Launch();
    Program->Add(PrimitiveCurve);
    Program->Open("Tab");
    // A selected point covers 9 pixels. The first click adds the left point, the second makes it
    // 18 pixels with the right one, and the third takes the left one away again, which leaves 9.
    for (auto [x, points] : {std::pair{-2., 1}, {2., 2}, {-2., 1}}) {
        Program->Send({"keydown", "Shift_L"});
        Program->Click(Modeller::Shown({1.2 * x, 0, 0}), PointerRight);
        Expect("the points",
               [pixels = 9 * points](const Picture& now) { return now.Count(Selected) == pixels; });
        // Shift goes up only after the points show, so a click that Openbox passes on late still
        // finds the key down.
        Program->Send({"keyup", "Shift_L"});
    }
}

TEST_P(OnADesktop, ShiftHeldDownInAnotherWindowCountsOnceTheKeyboardIsBack) {
    const OtherWindow other;
    Launch();
    Program->Add(PrimitiveCurve);
    Program->Open("Tab");
    const auto expectPoints = [&](int points) {
        Expect("the points", [&](const Picture& now) { return now.Count(Selected) == 9 * points; });
    };
    Program->Click(Modeller::Shown({-2.4, 0, 0}), PointerRight);
    expectPoints(1);

    Xdotool({"windowactivate", "--sync", other.Window()});
    WaitUntil("the other window to have the keyboard", [&] { return other.HasFocus(); });
    // This key press goes to the other window. The program has to notice that Shift is down when
    // the keyboard comes back, or the next click wouldn't bring the selection to two points, 18
    // pixels.
    Xdotool({"keydown", "Shift_L"});
    Activate();
    Program->Click(Modeller::Shown({2.4, 0, 0}), PointerRight);
    expectPoints(2);
    Program->Send({"keyup", "Shift_L"});
}

TEST_P(OnADesktop, ADragEndsWhenTheWindowIsIconified) {
    Launch();
    const Picture before = Program->Screenshot();
    Program->Move({600, 380});
    Program->Send({"mousedown", "1"});
    Program->Move({600, 379});
    Program->Move({600, 378});
    Expect("the bar's line", [&](const Picture& now) { return now.At(9, 378) != before.At(9, 378); });
    Program->Send({"windowminimize", "--sync", Program->Window()});
    // The button goes up while the window is iconified, so the program can't count on seeing the
    // release. The drag has to end with the iconifying, and the picture to return to what it was
    // before the press.
    Program->Send({"mouseup", "1"});
    Activate();
    Expect("the picture", [&](const Picture& now) { return now == before; });
    ExpectButtonsToWork();
}

using Resizing = OnEachSdl;
INSTANTIATE_TEST_SUITE_P(, Resizing, testing::Values(SdlOfTheSystem, SdlCompat));

// Neither a new size nor the pointer's way out of the window to make it moves what a grab holds: the grab
// takes hold anew where the pointer comes back into a view.
TEST_P(Resizing, LeavesARunningGrabWhereItWas) {
    const auto untilTheLayout = [](Modeller& program, int width, int height) {
        program.Await("the layout",
                      [&] { return program.Out().ends_with(Format("res: %dx%d\n", width, height)); });
        program.Settle();
    };
    const struct {
        const char* Name;
        bool UnderOpenbox;
        /// Leaves the pointer in a view.
        std::function<void(Modeller&)> Resize, SizeBack;
    } roads[] = {
        {"a corner of the frame dragged", true,
         [&](Modeller& program) {
             program.Move({Modeller::Width - 5, Modeller::Height + 2});
             program.Send({"mousedown", "1"});
             for (int step = 1; step <= 4; ++step) program.Send({"mousemove_relative", "20", "20"});
             program.Send({"mouseup", "1"});
             untilTheLayout(program, 800, 620);
             program.Move(Modeller::InView);
         },
         [](Modeller& program) { program.Resize(Modeller::Width, Modeller::Height); }},
        {"the title bar clicked twice", true,
         [](Modeller& program) {
             // The title bar belongs to the frame, so these clicks go to Openbox and don't end the
             // grab.
             program.Move({300, -8});
             program.Send({"click", "--repeat", "2", "--delay", "100", "1"});  // where the title bar was
             program.Await("the window to fill the screen",
                           [&] { return program.Frame().W > Modeller::Width; });
             program.Settle();
         },
         [&](Modeller& program) {
             program.Move({300, -8});
             program.Send({"click", "--repeat", "2", "--delay", "100", "1"});
             untilTheLayout(program, Modeller::Width, Modeller::Height);
         }},
        {"a new size with no window manager, the pointer outside", false,
         [](Modeller& program) {
             // This spot, 820 by 640, lies outside the window at its old size and at its new one
             // of 800 by 620.
             program.Move({Modeller::Width + 100, Modeller::Height + 100});
             program.Resize(800, 620);
             program.Move(Modeller::InView);
         },
         [](Modeller& program) { program.Resize(Modeller::Width, Modeller::Height); }},
    };
    constexpr int Right = 20, Down = 10;
    for (const auto& [name, underOpenbox, resize, sizeBack] : roads) {
        SCOPED_TRACE(name);
        // Declared before the program, so Openbox is there when the window appears and outlives
        // it; empty for the road without a window manager.
        std::optional<Desktop> manager;
        if (underOpenbox) manager.emplace();
        const auto program = Start();
        if (underOpenbox) {
            Xdotool({"windowmove", program->Window(), "200", "200"});
            program->Await("the window to move", [&] { return program->Frame().X >= 200; });
            program->Send({"windowactivate", "--sync", program->Window()});
        }
        program->Add(PrimitiveSurface);
        const Spot start = Modeller::Shown({});
        program->Move(start);
        program->Key("g");
        program->Move({start.X + Right, start.Y + Down});
        resize(*program);
        // The click comes without a move of its own, so it ends the grab wherever the resize has
        // left it.
        program->Send({"click", "1"});
        // Save clicks at fixed spots laid out for the usual size, so the window goes back to that
        // first.
        sizeBack(*program);
        program->Save("moved");
        program->Quit();

        Scene saved;
        ASSERT_THAT(saved.Open(Home / "moved", FileNative), Succeeds());
        // Screen y grows downwards, so 20 right and 10 down is (20, -10), divided by the pixels
        // per unit at the usual size. The larger view in between must neither change that scale
        // nor add a shift.
        const Point3d expected = Point3d{Right, -Down, 0} / Modeller::PixelsPerUnit();
        EXPECT_THAT(saved.GetCOR(1), IsNear(expected, 1e-3));
    }
}

}  // namespace
