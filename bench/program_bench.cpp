// The real program, watched from outside: what it costs while idle, and how it copes with a large scene.
#include <benchmark/benchmark.h>

#include <chrono>
#include <thread>

#include "tests/end_to_end/driver/modeller.h"
#include "tests/files/scene.h"

using namespace std::chrono_literals;

namespace {

constexpr int Columns = 40, Rows = 25;

double Milliseconds(const auto& action) {
    const auto start = std::chrono::steady_clock::now();
    action();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// Of all its threads.
double ProcessorMilliseconds(const Process& process) {
    clockid_t clock;
    timespec used{};
    if (clock_getcpuclockid(process.ID(), &clock) == 0) clock_gettime(clock, &used);
    return 1e3 * used.tv_sec + 1e-6 * used.tv_nsec;
}

void Idle(benchmark::State& state) {
    const Installation home;
    const Modeller program(home);
    for (auto _ : state) {
        const double before = ProcessorMilliseconds(program);
        const double waited = Milliseconds([] { std::this_thread::sleep_for(3s); });
        state.counters["PercentOfACore"] = 100 * (ProcessorMilliseconds(program) - before) / waited;
    }
    state.counters["PeakMB"] = program.PeakMegabytes();
}
BENCHMARK(Idle)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

/// Small primitives of all kinds, in rows that fill the view.
FileResult WriteLargeScene(const std::string& path) {
    constexpr float Scale = 0.1f, RowSpacing = 0.75f;
    Scene scene;
    for (int k = 0; k < Columns * Rows; ++k) {
        const int id = scene.CreatePrimitive(PrimitiveCode(k % PrimitiveCount));
        scene.UpdateCOR(id, k % Columns - Columns / 2, RowSpacing * (k / Columns - Rows / 2), 0);
        scene.UpdateSIZ(id, Scale, Scale, Scale);
    }
    return scene.Save(path, FileNative);
}

/// All objects lay at whole numbers of x.
bool HasOneObjectMoved(const std::string& path) {
    Scene scene;
    const auto moved = [&](int id) { return std::fmod(scene.GetCOR(id).x, 1) != 0; };
    return scene.Open(path, FileNative) && scene.ObjNum() == Columns * Rows &&
           std::ranges::count_if(scene.GetIDS(), moved) == 1;
}

/// Each time runs until the program has drawn the result, and includes up to 0.1 s for each event of making
/// sure that it has.
void LargeScene(benchmark::State& state) {
    const Installation home;
    if (!WriteLargeScene(home / "large")) return state.SkipWithError("can't write the scene");
    const auto measure = [&](const char* name, const auto& action) {
        state.counters[name] = Milliseconds(action);
    };
    const Spot middle = Modeller::Shown({});

    for (auto _ : state) {
        std::optional<Modeller> program;
        measure("LoadMs", [&] { program.emplace(home, Arguments{"-l", "large"}); });
        program->Move(middle);
        measure("PickMs", [&] { program->Click(middle, PointerRight); });
        program->Key("g");
        measure("GrabMs", [&] { program->Move({middle.X + 1, middle.Y}); });
        measure("WireFrameMs", [&] { program->Move({middle.X + 4, middle.Y}); });
        program->Key("z");
        measure("ShadedMs", [&] { program->Move({middle.X + 9, middle.Y}); });
        program->Click({middle.X + 9, middle.Y});
        measure("SaveMs", [&] { program->Save("moved"); });
        state.counters["PeakMB"] = program->PeakMegabytes();
        if (program->Quit().Status != 0 || !HasOneObjectMoved(home / "moved"))
            return state.SkipWithError("the saved scene doesn't show the grab");
    }
}
BENCHMARK(LargeScene)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
