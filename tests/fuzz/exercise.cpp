/*
 * Writes the input to a scratch file, opens it as a scene, retessellates what got in and saves it
 * in three formats, loading the native one back. A broken promise aborts, which libFuzzer reports
 * as a crash.
 */
#include "tests/fuzz/exercise.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <tuple>

#include "tests/files/scene.h"
#include "tests/support/temp_folder.h"

namespace {

void Insist(bool condition, const char* what) {
    if (condition) return;
    std::fprintf(stderr, "Broken promise: %s\n", what);
    std::abort();
}

}  // namespace

void Exercise(std::string_view bytes, FileType type) {
    constexpr int FewSamples = 3;
    // Static, so that one folder serves every run in the process.
    static const TempFolder folder;
    const std::string path = folder / "scene";

    Scene scene;
    WriteFile(path, bytes);
    const bool loaded = bool(scene.Open(path, type));
    // A failed load can still leave objects behind, and they must hold up like those of a good
    // file.
    if (!loaded && scene.ObjNum() == 0) return;

    scene.ChangeTess(FewSamples);
    scene.ReCalcMarked();
    for (int id : scene.GetIDS())
        Insist(std::ranges::all_of(scene.WCTssPts(id), [](Point3d p) { return IsFinite(p); }),
               "finite grids");

    Scene again;
    Insist(bool(scene.Save(path, FileNative)), "what was loaded can be saved");
    Insist(again.Open(path, FileNative) && again.ObjNum() == scene.ObjNum(), "what was saved can be loaded");
    Insist(bool(scene.Save(path, FileDXF)), "what was loaded can be exported");
    std::ignore = scene.Save(path, File3DM);  // The format can't hold every object.
}
