// Loading and saving should take time in proportion to the scene, and the DXF export no longer than printing
// its numbers does.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "tests/files/scene.h"

namespace {

constexpr int DxfObjects = 100;

/// An evaluated scene with a material for each object, and a file to keep it in.
struct Workload : Scene {
    const std::string Path = std::filesystem::temp_directory_path() / ("plexara-" + std::to_string(getpid()));

    explicit Workload(int objects) {
        for (int i = 0; i < objects; ++i)
            MaterialID(AddPlaced(PrimitiveCode(i % PrimitiveCount)), AddMaterial("paint", Grey(i), Grey(0)));
        ReCalcMarked();
    }
    ~Workload() { std::remove(Path.c_str()); }
};

void Measure(benchmark::State& state, const auto& operation) {
    for (auto _ : state) {
        // A real save or load finds no memory left over from the last. Here only the smaller scene would.
        state.PauseTiming();
        malloc_trim(0);
        state.ResumeTiming();
        if (const FileResult result = operation(); !result) return state.SkipWithError(result.Reason.c_str());
    }
}

void SaveScene(benchmark::State& state, FileType type) {
    Workload scene(state.range());
    Measure(state, [&] { return scene.Save(scene.Path, type); });
}

void LoadScene(benchmark::State& state, FileType type) {
    Workload saved(state.range());
    const FileResult written = saved.Save(saved.Path, type);
    Measure(state, [&] { return written ? Scene().Open(saved.Path, type) : written; });
}

void ExportDxf(benchmark::State& state) {
    // The export's progress lines would bury the report.
    std::fflush(stdout);
    const int report = dup(STDOUT_FILENO), nowhere = open("/dev/null", O_WRONLY);
    dup2(nowhere, STDOUT_FILENO);
    SaveScene(state, FileDXF);
    std::fflush(stdout);
    dup2(report, STDOUT_FILENO);
    close(report);
    close(nowhere);
}

/// The coordinates and the vertex numbers alone: no group codes, and no wait for the disk.
void PrintDxfNumbers(benchmark::State& state) {
    const Workload scene(state.range());
    for (auto _ : state) {
        FILE* file = std::fopen(scene.Path.c_str(), "w");
        for (int id : scene.GetIDS()) {
            for (const Point3d& p : scene.WCTssPts(id))
                std::fprintf(file, "%.6f\n%.6f\n%.6f\n", p.x, p.y, p.z);
            const int n = scene.GetTess(id, DirV);
            for (int p = 1; p < n * (n - 1); ++p)
                if (p % n != 0) std::fprintf(file, "%d\n%d\n%d\n%d\n", p, p + 1, p + n + 1, p + n);
        }
        std::fclose(file);
    }
}

void InMilliseconds(benchmark::internal::Benchmark* run) {
    run->Unit(benchmark::kMillisecond)->UseRealTime();
}
void TwoSizes(benchmark::internal::Benchmark* run) { run->Arg(1000)->Arg(4000)->Apply(InMilliseconds); }

BENCHMARK_CAPTURE(SaveScene, native, FileNative)->Apply(TwoSizes);
BENCHMARK_CAPTURE(LoadScene, native, FileNative)->Apply(TwoSizes);
BENCHMARK_CAPTURE(SaveScene, 3dm, File3DM)->Apply(TwoSizes);
BENCHMARK_CAPTURE(LoadScene, 3dm, File3DM)->Apply(TwoSizes);
BENCHMARK(ExportDxf)->Arg(DxfObjects)->Apply(InMilliseconds);
BENCHMARK(PrintDxfNumbers)->Arg(DxfObjects)->Apply(InMilliseconds);

}  // namespace
