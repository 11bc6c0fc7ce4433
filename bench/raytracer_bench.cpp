// The time that a user waits for the demonstration scene, by threads and by rays a pixel.
#include <benchmark/benchmark.h>

#include <cmath>

#include "shell/app/demo_scene.h"

namespace {

void RenderDemoScene(benchmark::State& state) {
    const auto tracer = MakeDemoTracer();
    tracer->Threads = state.range(0);
    tracer->SamplesX = tracer->SamplesY = std::lround(std::sqrt(state.range(1)));
    for (auto _ : state) {
        tracer->Reset();
        while (!tracer->RenderScene()) continue;
    }
}

BENCHMARK(RenderDemoScene)
    ->ArgNames({"threads", "rays"})
    ->ArgsProduct({{1, 2}, {1, 4}})
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
