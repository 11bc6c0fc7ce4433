// The main program, .plexarabin. The launcher starts it in the folder that holds the font and the icon.
#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "files/file_io.h"
#include "platform/event_queue.h"
#include "platform/video.h"
#include "platform/x_window.h"
#include "shell/app/application.h"
#include "shell/app/command_line.h"
#include "shell/app/event_loop.h"
#include "viewport/cursors.h"

namespace {

constexpr int KeyRepeatDelayMs = 500, KeyRepeatIntervalMs = 30;

/// Never deleted: its panes hold textures, and the OpenGL context goes first.
Application* PWM1 = nullptr;

void NameWindow() {
    SDL_WM_SetCaption("Plexara 1.03.1 Alpha", nullptr);
    if (SDL_Surface* icon = SDL_LoadBMP("icon.bmp")) {
        SDL_WM_SetIcon(icon, nullptr);
        SDL_FreeSurface(icon);
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::setvbuf(stdout, nullptr, _IOLBF, 0);  // progress lines reach a pipe as they are printed
    std::signal(SIGPIPE, SIG_IGN);             // and one that is closed doesn't cost the user the scene
    const auto parsed = ParseCommandLine({argv + 1, argv + argc});
    if (const ExitStatus* status = std::get_if<ExitStatus>(&parsed)) return *status;
    const Options& options = std::get<Options>(parsed);

    std::atexit(SDL_Quit);
    if (!Video::Start()) {
        std::fprintf(stderr, "Video initialization failed: %s\n", SDL_GetError());
        return EXIT_FAILURE;
    }
    // SDL has made these into its quit event, which is ignored.
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
    EventQueue::Start();

    PWM1 = new Application;
    EventLoop loop(*PWM1, options.FullScreen);
    NameWindow();
    SDL_EnableKeyRepeat(KeyRepeatDelayMs, KeyRepeatIntervalMs);
    if (!loop.SetMode(options.ScreenWidth, options.ScreenHeight)) return EXIT_FAILURE;
    SDL_EnableUNICODE(1);
    XWindow::RepeatWithoutReleases();
    XWindow::EndWhenTheServerGoes();
    Cursors::SetCursor(CursorArrow);

    const SDL_Surface& screen = *SDL_GetVideoSurface();
    PWM1->Init(screen.w, screen.h, FileIO::GetCwd(), options.CommandLineFile);
    SDL_WarpMouse(screen.w / 2, screen.h / 2);
    loop.FitWindow();
    PWM1->Update();
    for (;;) loop.ProcessEvents();
}
