// The time from asking for a popup, or for a folder's listing, to its first frame.
#include <benchmark/benchmark.h>

#include <chrono>

#include "platform/key_table.h"
#include "platform/retained_frame.h"
#include "tests/shell/desk/desk.h"

namespace {

using Opener = std::function<void(Desk&)>;

// Captures by copy, since the opener runs long after this call has returned. It only presses the
// key; FirstFrame sends the release once the clock has stopped.
Opener ByKey(SDLKey key, int modifiers = KMOD_NONE) {
    return [=](Desk& desk) { desk.KeyDown(key, modifiers); };
}

/// As a button of the main panel does.
Opener ByButton(MenuType type) {
    return [=](Desk& desk) {
        desk.Wm.CreateMenu(type);
        desk.Wm.Update();
    };
}

// Times only the opening of the popup. Each round first settles the screen and afterwards removes
// the popup, so that the next round starts from the same state.
void FirstFrame(benchmark::State& state, const Opener& open) {
    Desk desk;
    RetainedFrame::SwapBuffers = SDL_GL_SwapBuffers;
    for (int k = 0; k < 3; ++k) desk.Scene.CurrentID = desk.Scene.CreatePrimitive(PrimitiveTorus);
    for (int id : desk.Scene.GetIDS()) desk.Scene.Active(id, true);
    // Two edges, for the blend.
    for (int k = 0; k < 2; ++k) desk.Scene.Edge(desk.Scene.GetIDS()[k], EdgeFirstRow, true);
    // A boundary row, for the extrusion to have something to act on.
    for (int point = 1; point <= desk.Scene.Length(desk.Scene.CurrentID, DirV); ++point)
        desk.Scene.UpdateACT(desk.Scene.CurrentID, point, true);

    double slowest = 0;
    for (auto _ : state) {
        desk.Wm.RefreshAll();
        desk.Wm.Update();
        // Waits for the drawing still under way, which would otherwise count towards the popup.
        glFinish();

        const auto start = std::chrono::steady_clock::now();
        open(desk);
        // OpenGL may return before it has drawn; waiting here puts the drawing into the measured
        // time.
        glFinish();
        const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(taken.count());
        slowest = std::max(slowest, taken.count());

        // A popup that fails to open would otherwise pass for a very fast one.
        if (desk.Panes(PanePopup).empty()) return state.SkipWithError("the popup didn't open");
        desk.KeyUp(KeyTable::KS.sym);
        // This only sets a flag, so the check has to follow it.
        desk.Pane(PanePopup).Destroy = true;
        desk.Wm.SelfDestructCheck();
    }
    state.counters["SlowestMs"] = 1000 * slowest;
}

// The files are written once, before the loop. Closing the listing again is kept out of the time.
void ListFolder(benchmark::State& state) {
    Desk desk;
    for (int k = 0; k < state.range(0); ++k) WriteFile(desk.Folder / std::to_string(k), "");
    for (auto _ : state) {
        desk.Key(SDLK_F1);
        glFinish();
        state.PauseTiming();
        desk.Key(SDLK_ESCAPE);
        state.ResumeTiming();
    }
}
BENCHMARK(ListFolder)->Arg(20'000)->Arg(80'000)->Iterations(10)->UseRealTime()->Unit(benchmark::kMillisecond);

// The initialiser runs the registration before main starts; the value itself carries nothing. Each
// opener is copied into its benchmark, so the local array may go.
const bool Registered = [] {
    const std::pair<std::string, Opener> popups[] = {
        {"main menu", ByKey(SDLK_SPACE)},
        {"quit", ByKey(SDLK_q)},
        {"extrude", ByKey(SDLK_e)},
        {"delete", ByKey(SDLK_x)},
        {"clear scene", ByKey(SDLK_x, KMOD_CTRL)},
        {"numerics", ByKey(SDLK_n)},
        {"knot editor", ByKey(SDLK_k)},
        {"loft", ByKey(SDLK_l, KMOD_SHIFT)},
        {"blend", ByKey(SDLK_b, KMOD_SHIFT)},
        {"rebuild", ByKey(SDLK_r, KMOD_SHIFT)},
        {"materials", ByButton(MenuMaterials)},
        {"render", ByButton(MenuRender)},
    };
    for (const auto& [name, open] : popups)
        benchmark::RegisterBenchmark(("FirstFrame/" + name).c_str(), FirstFrame, open)
            ->Iterations(10)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    return true;
}();

}  // namespace
