// 3DM files going to and coming from openNURBS.
#include "tests/files/fixture.h"
#include "tests/peers/peers.h"

namespace {

using Exchange3dm = FormatTest<File3DM>;

std::string Utf16(std::string_view text) {
    std::string units;
    for (char character : text) units += {character, '\0'};
    return units;
}

/// Expects the objects, oldest first, to be those that openNURBS has found.
void ExpectSameObjects(Scene& scene, const PeerModel& model) {
    ASSERT_EQ(scene.ObjNum(), std::ssize(model.Objects));
    for (int id = 0; const PeerObject& object : model.Objects) {
        SCOPED_TRACE(object.Name);
        EXPECT_EQ(scene.GetName(++id), object.Name);
        EXPECT_EQ(scene.MaterialID(id), object.Material + 1);
        EXPECT_THAT(WorldGrid(scene, id), SameShapeAs(object.Grid, 1e-5));
        for (int i = 0; const PeerDirection& direction : object.Directions) {
            const Direction dir = Directions[i++];
            EXPECT_EQ(scene.Order(id, dir), direction.Order);
            EXPECT_EQ(scene.Length(id, dir), direction.Count);
            EXPECT_EQ(scene.GetKnotType(id, dir) == KnotsPeriodic, direction.Periodic);
        }
    }
}

TEST_F(Exchange3dm, OpenNurbsFindsEveryPrimitiveValidInPlaceAndInItsMaterial) {
    Scene scene;
    scene.SceneNotes = "for the kiln";
    const PeerMaterial clay{"Clay", {200, 100, 0}, {1, 2, 3}}, green{"Gr\xFCn", {0, 128, 64}, Grey(255)};
    const int ids[] = {0, scene.AddMaterial(green.Name, green.Diffuse, green.Specular),
                       scene.AddMaterial(clay.Name, clay.Diffuse, clay.Specular)};
    for (int code = 0; code < PrimitiveCount; ++code)
        scene.MaterialID(scene.AddPlaced(PrimitiveCode(code)), ids[code % 3]);
    const std::string file = Saved(scene);
    EXPECT_THAT(file, HasSubstr(Utf16("for the kiln") + Packed(u'\0', 1)));

    const PeerModel model = PeerRead3dm(Path);
    EXPECT_EQ(model.Version, 2);
    EXPECT_EQ(model.Application, "Plexara 1.03.1 alpha");
    EXPECT_THAT(model.Materials, ElementsAre(clay, green));
    ASSERT_EQ(std::ssize(model.Objects), PrimitiveCount);
    for (int id = PrimitiveCount; const PeerObject& object : model.Objects) {
        EXPECT_EQ(object.Name, scene.GetName(id));
        EXPECT_TRUE(object.Valid) << object.Name;
        EXPECT_EQ(object.Material < 0 ? "None" : model.Materials.at(object.Material).Name,
                  scene.Palette.Name(scene.MaterialID(id)));
        EXPECT_THAT(object.Grid, SameShapeAs(WorldGrid(scene, id), 1e-5));
        --id;
    }

    Scene loaded;
    ASSERT_THAT(Load(loaded, file), Succeeds());
    ExpectSameObjects(loaded, model);
    EXPECT_EQ(loaded.Palette.Name(2), green.Name);
    EXPECT_THAT(loaded.SceneNotes, IsEmpty());
    EXPECT_THAT(loaded.GetCOR(1), IsNear(scene.GetCOR(PrimitiveCount), 1e-5)) << "the sphere's centre";
}

TEST_F(Exchange3dm, FilesOfEveryVersionLoadAsOpenNurbsEvaluatesThem) {
    for (int version = 2; version <= 8; ++version) {
        SCOPED_TRACE(version);
        PeerWrite3dm(Path, version);
        const PeerModel model = PeerRead3dm(Path);
        ASSERT_EQ(model.Version, version < 5 ? version : 10 * version);
        // In version 2 the line and the poly-curve are a NURBS curve each; later, two segments are.
        ASSERT_EQ(model.Objects.size(), 16u);

        Scene scene;
        ASSERT_THAT(scene.Open(Path, File3DM), Succeeds());
        ExpectSameObjects(scene, model);
        EXPECT_EQ(scene.Palette.Name(1), "Copper");
        EXPECT_EQ(scene.Palette.Diff(1), (Rgb{200, 100, 0}));
        EXPECT_EQ(scene.Palette.Spec(1), (Rgb{0, 200, 100}));
        EXPECT_EQ(scene.Palette.Name(2), "Material.2");
    }
}

TEST_F(Exchange3dm, ALongMaterialNameLoadsCutAndSaysSoAndANativeSaveKeepsWhatCameIn) {
    std::string name;
    while (name.size() < 100) name += "Brushed steel " + std::to_string(name.size()) + ", ";
    name.resize(100);
    for (int version : {2, 4, 8}) {
        SCOPED_TRACE(version);
        PeerWrite3dm(Path, version, "rational", name);
        ASSERT_EQ(PeerRead3dm(Path).Materials.at(0).Name, name);

        Scene scene;
        const FileResult loaded = scene.Open(Path, File3DM);
        ASSERT_THAT(loaded, Succeeds());
        EXPECT_EQ(loaded.Note, "Loaded, but cut a name to 63 characters");
        EXPECT_EQ(scene.Palette.Name(1), name.substr(0, 63));

        const std::string native = Folder / "native";
        const FileResult saved = scene.Save(native, FileNative);
        ASSERT_THAT(saved, Succeeds());
        EXPECT_EQ(saved.Note, "");
        Scene again;
        ASSERT_THAT(again.Open(native, FileNative), Succeeds());
        EXPECT_EQ(again.Palette.Name(1), scene.Palette.Name(1));
    }
}

/// Expects a real file to load as openNURBS reads it, and a copy with the byte at `offset` changed by `mask`
/// to stop where openNURBS refuses it, keeping the first `kept` objects.
void ExpectReadAsOpenNurbsReadsIt(const std::string& name, std::size_t objects, std::size_t offset, char mask,
                                  std::size_t kept, const char* reason, const std::string& copy) {
    const std::string fixture = std::string(FIXTURES_FOLDER) + "/" + name;
    const PeerModel model = PeerRead3dm(fixture);
    ASSERT_EQ(model.Objects.size(), objects);
    Scene whole;
    ASSERT_THAT(whole.Open(fixture, File3DM), Succeeds());
    ExpectSameObjects(whole, model);

    std::string bytes = FileContents(fixture);
    bytes[offset] ^= mask;
    WriteFile(copy, bytes);
    EXPECT_ANY_THROW(PeerRead3dm(copy));
    Scene damaged;
    EXPECT_THAT(damaged.Open(copy, File3DM), FailsWith(reason));
    PeerModel before = model;
    before.Objects.resize(kept);
    ExpectSameObjects(damaged, before);
}

TEST_F(Exchange3dm, OneByteChangedInABrepsSurfaceStopsTheLoadThereAsItStopsOpenNurbs) {
    // A real version-2 file, cut down to two spheres, each a B-rep of one face. Its surfaces lie bare in the
    // B-rep's data, and only the B-rep's checksum covers them. The byte is the sign of the z of a control
    // point of the second sphere.
    constexpr int AtSecondSurfacePoint = 7231;
    ExpectReadAsOpenNurbsReadsIt("two_spheres.3dm", 2, AtSecondSurfacePoint, '\x80', 1,
                                 "only 1 object came in: the 3DM file has a wrong checksum", Path);
}

TEST_F(Exchange3dm, ABrepSurfaceThatNoFaceUsesIsLeftOutAndTheRestLoadsAsOpenNurbsReadsIt) {
    // Written by openNURBS: a box of six faces whose B-rep holds a seventh surface, which no face uses. The
    // attributes of the box are of a layout that nests a chunk, which their checksum leaves out. The byte is
    // the first of the box's material index.
    constexpr int AtMaterialIndex = 13300;
    ExpectReadAsOpenNurbsReadsIt("box_with_spare_surface.3dm", 6, AtMaterialIndex, 1, 0,
                                 "the 3DM file has a wrong checksum", Path);
}

TEST_F(Exchange3dm, AFileOfNothingButMeshesAnnotationsAndSubDsSaysThatOnlyItsMaterialsCameIn) {
    for (int version = 2; version <= 8; ++version) {
        SCOPED_TRACE(version);
        PeerWrite3dm(Path, version, "mesh dot subd");
        Scene scene;
        EXPECT_THAT(scene.Open(Path, File3DM),
                    FailsWith("only 2 materials came in: the 3DM file holds no NURBS curves or surfaces"));
        EXPECT_EQ(scene.ObjNum(), 0);
        EXPECT_EQ(scene.Palette.Name(1), "Copper");
    }
}

TEST_F(Exchange3dm, ASingleRowIsSavedAsACurveAlongV) {
    Scene scene;
    const int id = scene.CreatePrimitive(PrimitiveSurface);
    scene.Length(id, DirU, 1);
    Saved(scene);
    const PeerObject curve = PeerRead3dm(Path).Objects.at(0);
    ASSERT_EQ(curve.Directions.size(), 1u);
    const std::vector<Point3d> grid = WorldGrid(scene, id);
    for (int j = 0; j < 40; ++j) EXPECT_THAT(curve.Grid[j * 40], IsNear(grid[j], 1e-6));
}

TEST_F(Exchange3dm, AnEmptySceneWritesNothingAndSaysSo) {
    for (bool before : {false, true}) {
        if (before) WriteFile(Path, "old");
        Scene scene;
        for (int holds = 0; holds < 3; ++holds) {
            SCOPED_TRACE(testing::Message() << "holds " << holds << ", file before " << before);
            if (holds == 1) scene.SceneNotes = "for the kiln";
            if (holds == 2) scene.AddMaterial("Clay", {200, 100, 0}, Grey(0));
            EXPECT_THAT(scene.Save(Path, File3DM), FailsWith("no objects, so no 3DM file is written"));
            EXPECT_EQ(std::filesystem::exists(Path), before);
            if (before) {
                EXPECT_EQ(FileContents(Path), "old");
            }
        }
    }
}

TEST_F(Exchange3dm, AnObjectThatTheFormatCannotHoldFailsTheSave) {
    Scene scene;
    const int id = scene.CreatePrimitive(PrimitiveSurface);
    const std::string before = Saved(scene);
    for (int order : {1, 5}) {
        scene.ChangeOrder(id, order, DirV);
        EXPECT_THAT(scene.Save(Path, File3DM), FailsWith("order " + std::to_string(order)));
        EXPECT_EQ(FileContents(Path), before);
    }
}

TEST_F(Exchange3dm, AWeightOfZeroComesBack) {
    Scene scene, loaded;
    const int id = scene.AddPlaced(PrimitiveSphere);
    scene.H(id, 12, 0);
    ASSERT_THAT(Load(loaded, Saved(scene)), Succeeds());
    EXPECT_THAT(WorldGrid(loaded, id), SameShapeAs(WorldGrid(scene, id), 1e-5));
}

TEST_F(Exchange3dm, PointsOfWeightZeroAreWrittenAndTheNoteSaysThatTheirPlacesAreLost) {
    Scene scene;
    const int sphere = scene.AddPlaced(PrimitiveSphere), curve = scene.AddPlaced(PrimitiveCurve);
    const FileResult whole = scene.Save(Path, File3DM);
    EXPECT_THAT(whole, Succeeds());
    EXPECT_THAT(whole.Note, IsEmpty());

    // One point, and then three, none of them at the origin. They come back there.
    const std::pair<int, int> zeros[] = {{sphere, 12}, {sphere, 13}, {curve, 1}};
    for (int count : {1, 3}) {
        for (int k = 0; k < count; ++k) scene.H(zeros[k].first, zeros[k].second, 0);
        const FileResult saved = scene.Save(Path, File3DM);
        ASSERT_THAT(saved, Succeeds());
        EXPECT_EQ(saved.Note, count == 1 ? "Saved, but 3DM can't place the point of weight 0"
                                         : "Saved, but 3DM can't place the 3 points of weight 0");

        // The file holds every object, and of those points only their weights.
        Scene loaded;
        ASSERT_THAT(loaded.Open(Path, File3DM), Succeeds());
        ASSERT_EQ(loaded.ObjNum(), 2);
        loaded.ReCalcMarked();
        int atOrigin = 0;
        for (int id : loaded.GetIDS())
            for (int index = 0; index < loaded.Length(id, DirU) * loaded.Length(id, DirV); ++index)
                if (loaded.H(id, index) == 0) atOrigin += Norm(loaded.WCCP(id, index)) < 1e-6;
        EXPECT_EQ(atOrigin, count);
    }

    // The scene's own file keeps their places.
    Scene native;
    ASSERT_THAT(scene.Save(Path, FileNative), Succeeds());
    ASSERT_THAT(native.Open(Path, FileNative), Succeeds());
    native.ReCalcMarked();
    scene.ReCalcMarked();
    for (auto [id, index] : zeros) {
        const std::vector<int> ids = native.GetIDS();
        const int same = *std::ranges::find(ids, scene.GetName(id), [&](int k) { return native.GetName(k); });
        EXPECT_EQ(native.H(same, index), 0);
        EXPECT_THAT(native.WCCP(same, index), IsNear(scene.WCCP(id, index), 1e-6));
        EXPECT_THAT(scene.WCCP(id, index), testing::Not(IsNear(Point3d{}, 0.1)));
    }
}

TEST_F(Exchange3dm, KnotsOutOfOrderAreSavedAsTheyAreShownOrRefused) {
    // Each knot of a curve of 7 points, and of a sphere, set to what is in order, out of order or repeated.
    Scene all;
    int refused = 0;
    for (PrimitiveCode code : {PrimitiveCurve, PrimitiveSphere}) {
        for (int index = 0; index < 11; ++index) {
            for (float value : {-1.f, 0.f, 0.3f, 0.5f, 1.f, 9.f}) {
                const int id = all.CreatePrimitive(code);
                if (code == PrimitiveCurve) all.Subdivide(id), all.Subdivide(id);
                all.Knot(id, index, DirU, value);
                all.ReCalcTssPts(id);
                const FileResult saved = all.Save(Path, File3DM);
                if (saved) continue;
                EXPECT_THAT(saved, FailsWith("knots"));
                all.Delete(id);
                ++refused;
            }
        }
    }
    EXPECT_EQ(refused, 9) << "only where a third knot of 0.5 breaks the sphere";
    // The knot editor counts from 1: its "5" is knot 4. Set to 9, that one leaves the curve as it was.
    const int bezier = all.CreatePrimitive(PrimitiveCurve);
    all.Knot(bezier, 4, DirU, 9);
    all.ReCalcTssPts(bezier);
    EXPECT_THAT(all.Save(Path, File3DM), Succeeds());
    const int point = all.CreatePrimitive(PrimitiveCurve);
    all.ReCalcMarked();
    all.Knot(point, 0, DirU, 5);  // its "1", which leaves it no domain: it is drawn as its last point
    all.ReCalcTssPts(point);
    EXPECT_THAT(WorldGrid(all, point), testing::Each(IsNear(Point3d{2, 0, 0}, 1e-6)));
    EXPECT_THAT(all.Save(Path, File3DM), FailsWith("knots"));
    all.Delete(point);

    const PeerModel model = PeerRead3dm(Path);
    ASSERT_EQ(std::ssize(model.Objects), all.ObjNum());
    for (int k = 0; int id : all.GetIDS()) {
        SCOPED_TRACE(testing::PrintToString(KnotsOf(all, id, DirU)));
        EXPECT_TRUE(model.Objects[k].Valid);
        EXPECT_THAT(model.Objects[k++].Grid, SameShapeAs(WorldGrid(all, id), 1e-5));
    }
}

}  // namespace
