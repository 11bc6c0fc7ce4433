// Tessellation speed, and how the cost of whole-scene operations grows with the scene.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include "core/nurbs/generate.h"
#include "core/scene/object_manager.h"
#include "tests/support/gl_window.h"

namespace {

Point3d NetPoint(int k, int side) {
    const int i = 1 + k / side, j = 1 + k % side;
    return {double(i), double(j), std::sin(i * j)};
}

double NetWeight(int k) { return 1 + 0.5 * std::sin(3 * k); }

/// A rational bicubic surface of side x side points, sampled 128 x 128.
Object_NURBS RationalPatch(int side) {
    Object_NURBS patch;
    patch.SetLength(side, side);
    patch.Tess = {Object_Manager::MaxTess, Object_Manager::MaxTess};
    for (int k = 0; k < side * side; ++k) {
        patch.CtlPts[k] = NetPoint(k, side);
        patch.Weights[k] = NetWeight(k);
    }
    NURBS_Generate::KnotVector(&patch);
    return patch;
}

struct MixedScene {
    MaterialList Materials;
    Object_Manager Scene{&Materials};

    explicit MixedScene(int objects) {
        for (int k = 0; k < objects; ++k) Scene.CreatePrimitive(PrimitiveCode(k % PrimitiveCount));
        Scene.ReCalcMarked();
    }
};

void FullTessellation(benchmark::State& state) {
    Object_NURBS patch = RationalPatch(state.range(0));
    for (auto _ : state) {
        patch.TessSignature.reset();
        NURBS_Generate::Surface(&patch);
    }
}
BENCHMARK(FullTessellation)->Arg(11)->Arg(64)->Unit(benchmark::kMillisecond);

void MoveOnePoint(benchmark::State& state) {
    Object_NURBS patch = RationalPatch(state.range(0));
    for (auto _ : state) {
        patch.CtlPts[patch.PointCount() / 3].z += 0.001;
        NURBS_Generate::Surface(&patch);
    }
}
BENCHMARK(MoveOnePoint)->Arg(64)->Unit(benchmark::kMillisecond);

void WholeEvaluation(benchmark::State& state) {
    const int side = state.range(0);
    MixedScene scene(0);
    const int id = scene.Scene.CreatePrimitive(PrimitiveSurface);
    for (Direction dir : Directions) scene.Scene.Length(id, dir, side);
    for (int k = 0; k < side * side; ++k) {
        scene.Scene.CP(id, k, NetPoint(k, side));
        scene.Scene.H(id, k, NetWeight(k));
    }
    scene.Scene.ChangeTess(Object_Manager::MaxTess);
    for (auto _ : state) {
        scene.Scene.Change(id);
        scene.Scene.ReCalcTssPts(id);
    }
}
BENCHMARK(WholeEvaluation)->Arg(11)->Arg(64)->Unit(benchmark::kMillisecond);

void BackUp(benchmark::State& state) {
    constexpr int MoreThanAnyCache = 512 << 20;
    std::vector<char> crowd(MoreThanAnyCache);
    const auto heapInUse = [] { return double(mallinfo2().uordblks + mallinfo2().hblkhd); };
    const double before = heapInUse();
    MixedScene scene(state.range(0));
    const auto backUp = [&] { scene.Scene.CopyList(ListCopyBuffer, ListScene, true); };
    backUp();  // every later one has one to replace
    for (auto _ : state) {
        // A real backup comes after a frame, and finds little in the processor's caches. Copied again and
        // again, the smaller scene would fit into them and the larger would not.
        state.PauseTiming();
        for (char& byte : crowd) ++byte;
        benchmark::DoNotOptimize(crowd.data());
        state.ResumeTiming();
        backUp();
    }
    state.counters["SceneAndBackupMB"] = (heapInUse() - before) / (1 << 20);
}
BENCHMARK(BackUp)->Arg(1000)->Arg(4000)->Iterations(10)->Unit(benchmark::kMillisecond);

void DrawWireFrames(benchmark::State& state) {
    OpenGLWindow(720, 540);
    glLoadIdentity();
    glScaled(0.02, 0.02, 0.02);
    MixedScene scene(state.range(0));
    const auto drawFrame = [&] {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        scene.Scene.Draw(false);
        glFinish();
    };
    drawFrame();  // in the first, the renderer compiles its shaders and gets its memory
    for (auto _ : state) drawFrame();
}
BENCHMARK(DrawWireFrames)->Arg(1000)->Arg(4000)->Iterations(2)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
