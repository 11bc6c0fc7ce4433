// make_seeds NATIVE_FOLDER 3DM_FOLDER: saves a small scene of each primitive for the fuzzers to start from.
#include <cstdlib>

#include "tests/files/scene.h"

int main(int argc, char** argv) {
    if (argc != 3) return EXIT_FAILURE;
    for (int code = 0; code < PrimitiveCount; ++code) {
        Scene scene;
        scene.SceneNotes = "notes";
        scene.MaterialID(scene.AddPlaced(PrimitiveCode(code)),
                         scene.AddMaterial("red", {255, 0, 0}, Grey(9)));
        const std::string name = "/primitive-" + std::to_string(code);
        if (!scene.Save(argv[1] + name, FileNative) || !scene.Save(argv[2] + name, File3DM))
            return EXIT_FAILURE;
    }
}
