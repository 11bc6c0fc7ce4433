/*
 * Holds the DXF writer to its text word for word, then reads a saved file back through PeerReadDxf
 * and compares block names, vertices and faces with the scene. Files are written through the
 * fixture's Saved, which saves to the test's own path and returns the bytes. Opening a DXF file is
 * expected to fail.
 */
#include <algorithm>
#include <cfloat>

#include "platform/format.h"
#include "tests/files/fixture.h"
#include "tests/peers/peers.h"

namespace {

using Dxf = FormatTest<FileDXF>;

// Lets a DXF text, with one code or value on each line, be written as a row of words: "0 EOF "
// becomes "0\nEOF\n". The trailing space supplies the last newline, and no value may itself hold a
// space.
std::string Lines(std::string words) {
    std::ranges::replace(words, ' ', '\n');
    return words;
}

TEST_F(Dxf, TheTextIsExact) {
    const std::string start = "0 SECTION 2 HEADER 0 ENDSEC 0 SECTION 2 BLOCKS ";
    const std::string middle = "0 ENDSEC 0 SECTION 2 ENTITIES ", end = "0 ENDSEC 0 EOF ";
    Scene scene;
    EXPECT_EQ(Saved(scene), Lines(start + middle + end));

    scene.UpdateCOR(scene.CreatePrimitive(PrimitiveSurface), 1, -2, 1.0f / 3);
    scene.ChangeTess(2);
    // A tessellation of 2 gives four corners and one face. The face lists them as 1, 2, 4, 3 to go
    // round the square; 1, 2, 3, 4 would cross it.
    const std::string block =
        "0 BLOCK 2 Plane_1 8 Meshes 70 64 10 0.0 20 0.0 30 0.0 3 Plane_1 "
        "0 POLYLINE 66 1 8 Meshes 70 64 71 4 72 1 "
        "0 VERTEX 8 Meshes 10 -1.500000 20 -1.500000 30 0.000000 70 192 "
        "0 VERTEX 8 Meshes 10 -1.500000 20 1.500000 30 0.000000 70 192 "
        "0 VERTEX 8 Meshes 10 1.500000 20 -1.500000 30 0.000000 70 192 "
        "0 VERTEX 8 Meshes 10 1.500000 20 1.500000 30 0.000000 70 192 "
        "0 VERTEX 8 Meshes 62 254 10 0.0 20 0.0 30 0.0 70 128 71 1 72 2 73 4 74 3 "
        "0 SEQEND 0 ENDBLK ";
    const std::string insert =
        "0 INSERT 8 1 2 Plane_1 10 1.000000 20 -2.000000 30 0.333333 "
        "41 1.000000 42 1.000000 43 1.000000 50 0.000000 ";
    EXPECT_EQ(Saved(scene), Lines(start + block + middle + insert + end));

    // The longest coordinate that "%.6f" can print: a sign, 309 digits, the point and 6 decimals,
    // 317 characters.
    scene.COR(1, {-DBL_MAX, 0, 0});
    EXPECT_THAT(Saved(scene), HasSubstr(Format("Plane_1\n10\n%.6f\n20\n", -DBL_MAX)));
}

TEST_F(Dxf, EzdxfFindsTheTessellationOfObjectsThatWereNeverDrawn) {
    constexpr int Samples = 7;
    Scene scene;
    for (PrimitiveCode code : {PrimitiveSphere, PrimitiveCurve, PrimitiveTorus}) scene.AddPlaced(code);
    scene.ChangeTess(Samples);
    testing::internal::CaptureStdout();
    Saved(scene);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "OBJ: 0\nOBJ: 1\nOBJ: 2\nOBJ: 2\nOBJ: 1\nOBJ: 0\n");

    std::vector<std::array<int, 4>> cells;
    // The last point of a row starts no cell, and the last row is left out by the loop's bound.
    // Point 0 gives 0, 1, 8, 7.
    for (int p = 0; p < Samples * (Samples - 1); ++p)
        if (p % Samples != Samples - 1) cells.push_back({p, p + 1, p + Samples + 1, p + Samples});

    const std::vector<PeerMesh> meshes = PeerReadDxf(Path);
    ASSERT_EQ(meshes.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(meshes[i].Block, Format("Plane_%d", 3 - i));
        // WorldGrid recalculates the scene, so it is called after the save, which had to
        // tessellate by itself. Block numbers run against the ids: Plane_3 holds object 1.
        EXPECT_THAT(meshes[i].Vertices, SameShapeAs(WorldGrid(scene, i + 1), 2e-6));
        EXPECT_EQ(meshes[i].Faces, cells);
    }
}

TEST_F(Dxf, LoadingNamesTheFileAndFails) {
    Scene scene;
    const std::string file = Saved(scene);
    testing::internal::CaptureStdout();
    EXPECT_THAT(Load(scene, file), FailsWith("DXF"));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "filename: " + Path + "\n");
}

}  // namespace
