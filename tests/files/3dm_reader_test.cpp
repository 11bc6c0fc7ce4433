// 3DM files laid out by hand: old layouts that openNURBS no longer writes, damage and malice.
#include <climits>

#include "files/3dm/archive.h"
#include "files/3dm/format.h"
#include "tests/files/fixture.h"

namespace {

using Reader3dm = FormatTest<File3DM>;

/// Bytes laid out by hand, and those of them that the CRC of the chunk around them covers: all but the nested
/// chunks.
struct Laid {
    std::string Bytes, Own;
};

Laid Lay(const auto&... items) {
    Laid laid;
    const auto add = [&]<class Item>(const Item& item) {
        if constexpr (std::is_same_v<Item, Laid>) {
            laid.Bytes += item.Bytes;
            laid.Own += item.Own;
        } else {
            const std::string bytes = Packed(item);
            laid.Bytes += bytes;
            laid.Own += bytes;
        }
    };
    (add(items), ...);
    return laid;
}

Laid operator+(const Laid& first, const Laid& second) { return Lay(first, second); }

Laid Repeated(const auto& item, int times) {
    const Laid one = Lay(item);
    Laid all;
    for (; times > 0; --times) {
        all.Bytes += one.Bytes;
        all.Own += one.Own;
    }
    return all;
}

Laid Chunk(std::uint32_t type, const auto&... items) {
    Laid payload = Lay(items...);
    if (type & ChunkHasCrc) payload.Bytes += Packed(Crc(payload.Own));
    return {Packed(type, int(payload.Bytes.size()), payload.Bytes), ""};
}

/// A chunk that has been patched.
Laid AsChunk(std::string bytes) { return {std::move(bytes), ""}; }

Laid Short(std::uint32_t type, int value = 0) { return {Packed(type, value), ""}; }

Laid Instance(Class3dm kind, const auto&... data) {
    const Uuid id = IdOf(kind);
    return Chunk(ChunkClass, Chunk(ChunkClassId, std::string(reinterpret_cast<const char*>(&id), sizeof id)),
                 Chunk(ChunkClassData, data...), Short(ChunkEndOfClass));
}

Laid Record(const Laid& instance, const auto&... attributes) {
    return Chunk(ChunkObjectRecord, Short(ChunkObjectType), instance, attributes..., Short(ChunkEndOfObject));
}

/// UTF-16 with a count and a terminator.
std::string Text(std::string_view text) {
    std::string units = Packed(std::uint32_t(text.size() + 1));
    for (char character : text) units += {character, '\0'};
    return units + std::string(2, '\0');
}

std::string File(const Laid& records, int library = 200101100) {
    const Laid end = Short(ChunkEndOfTable);
    return Lay("3D Geometry File Format        2", Chunk(ChunkComment, "by hand"),
               Chunk(ChunkPropertiesTable, Short(ChunkLibraryVersion, library), end),
               Chunk(ChunkSettingsTable, end), Chunk(ChunkObjectTable, records, end), Chunk(ChunkEndMark, 0))
        .Bytes;
}

/// Two unused integers and a bounding box.
const std::string Unused(56, '\0');

// The data of a rational straight line, with the offsets of its fields, and of a flat patch, with the offset
// of the first of the two places where its width is.
const std::string Line = Packed(Layout1_0, 3, 1, 2, 2, Unused, 2, 0., 1., 2, 1., 2., 3., 1., 4., 5., 6., 1.);
constexpr int AtDimension = 1, AtOrder = 9, AtCount = 13, AtKnots = 73, AtVertices = 93, AtWeight = 121;

std::string Patch(double width) {
    const std::string knots = Packed(2, 0., 1.);
    return Packed(Layout1_0, 2, 0, 2, 2, 2, 2, Unused, knots, knots, 4, 0., 0., 0., 1., width, 0., width, 1.);
}
constexpr int AtWidth = 157;

Laid PolyCurve(const Laid& segment, int times = 1) {
    return Lay(Layout1_0, times, Unused, 0, Repeated(segment, times));
}

Laid Nested(int depth) {
    return depth == 0 ? Instance(ClassCurve, Line) : Instance(ClassPolyCurve, PolyCurve(Nested(depth - 1)));
}

/// A value of a class that we don't read.
Laid Other() {
    return Chunk(ChunkClass, Chunk(ChunkClassId, std::string(UuidSize, '\x11')), Chunk(ChunkClassData, 0),
                 Short(ChunkEndOfClass));
}

/// What stands for no object at all.
Laid None() { return Chunk(ChunkClass, Chunk(ChunkClassId, std::string(UuidSize, '\0'))); }

/// Its 2-D and its 3-D curves are a line each. Its surfaces are a patch of width 2, an empty slot, a patch of
/// width 4, a surface of another class and no object.
Laid Brep(const std::vector<int>& surfaceOfEachFace) {
    std::string faces = Packed(Layout1_0, int(surfaceOfEachFace.size()));
    for (int surface : surfaceOfEachFace) faces += Packed(0, 1, 0, surface, 0, 0);
    const Laid curves = Chunk(ChunkAnonymous, Layout1_0, 1, 1, Instance(ClassCurve, Line));
    const Laid surfaces = Lay(Layout1_0, 5, 1, Instance(ClassSurface, Patch(2)), 0, 1,
                              Instance(ClassSurface, Patch(4)), 1, Other(), 1, None());
    const Laid skipped = Chunk(ChunkAnonymous, Layout1_0, 0);
    return Instance(ClassBrep, '\x30', Repeated(curves, 2), Chunk(ChunkAnonymous, surfaces),
                    Repeated(skipped, 4), Chunk(ChunkAnonymous, faces));
}

/// The old layout: three edge curves of two segments each, and two faces on patches of widths 6 and 8.
Laid OldBrep() {
    const Laid curves = Repeated(PolyCurve(Instance(ClassCurve, Line), 2), 3);
    return Instance(ClassBrep, '\x20', 2, 1, 2, 2, Unused.substr(4), curves, Patch(6), Patch(8));
}

TEST_F(Reader3dm, EachFaceOfABrepGetsItsOwnSurfaceInEitherLayout) {
    Scene scene;
    // The last B-rep holds a surface that none of its faces uses, which is left out.
    ASSERT_THAT(Load(scene, File(Record(Brep({2, 0, 3, 2})) + Record(OldBrep()) + Record(Brep({0, 3})))),
                Succeeds());
    std::vector<double> halfWidths;
    for (int id : scene.GetIDS()) halfWidths.push_back(scene.GetCOR(id).x);
    EXPECT_THAT(halfWidths, ElementsAre(1, 4, 3, 2, 1, 2));
}

TEST_F(Reader3dm, TheChecksumOfAnObjectsAttributesIsCheckedInEveryLayout) {
    const std::string name = Text("pipe");
    const auto fixed = [&](char layout, const auto&... later) {
        const std::string colorAndUnused(24, '\0');
        return Chunk(ChunkAttributes, layout, std::string(UuidSize, '\0'), 0, -1, colorAndUnused, 1, 0, name,
                     Text("www"), later...);
    };
    const Laid layouts[] = {
        fixed('\x10'),
        fixed('\x12', 0, '\x01'),
        // A group, the settings of later versions and a chunk, which the checksum leaves out.
        fixed('\x17', 1, 0, '\x01', std::string(31, '\0'), Chunk(ChunkAnonymous, 1, 2, 0, 0, '\x01', '\x01')),
        fixed('\x18', 0, '\x01', std::string(31, '\x07'),
              Chunk(ChunkAnonymous, 1, 3, 0, 0, '\x01', '\x01', '\0')),
        // Tagged items, up to some that we don't read.
        Chunk(ChunkAttributes, '\x21', std::string(UuidSize, '\0'), 0, '\x01', name, '\x04', 3, '\x0b', 5,
              7.),
    };
    for (const Laid& attributes : layouts) {
        SCOPED_TRACE(int(attributes.Bytes[8]));
        const std::string file = File(Record(Nested(0), attributes));
        Scene whole, changed;
        ASSERT_THAT(Load(whole, file), Succeeds());
        EXPECT_EQ(whole.GetName(1), "pipe");
        const std::size_t letter = file.find(name) + sizeof(std::uint32_t);
        EXPECT_THAT(Load(changed, Patched(file, letter, 'q')), FailsWith("wrong checksum"));
        EXPECT_EQ(changed.ObjNum(), 0);
    }
}

TEST_F(Reader3dm, AChangedCodeOfATableIsDamage) {
    const Nurbs3dm line{{{2, 2, {0, 1}}}, {{}, {{1, 0, 0}}}};
    FileResult result;
    ByteWriter file(result);
    WriteArchive(file, {{{0, "clay"}}, {{line, {"pipe", 0}}}}, "");
    // Sought from the end, past the time of writing.
    const std::string bytes(file.Written());
    const std::size_t materials = bytes.rfind(Packed(ChunkMaterialTable)),
                      objects = bytes.rfind(Packed(ChunkObjectTable));
    const std::pair<std::string, int> cases[] = {
        {Patched(bytes, materials, '\x1F'), 0},      // no table at all
        {Patched(bytes, materials + 3, '\x11'), 0},  // no table at all
        {Patched(bytes, materials, '\x11'), 0},      // a second layer table, before the first
        {Patched(bytes, objects, '\x1F'), 1},
        {Patched(bytes, objects, '\x10'), 1},  // a second material table, after the first
    };
    for (int row = 0; const auto& [damaged, materialsRead] : cases) {
        SCOPED_TRACE(row++);
        Scene scene;
        EXPECT_THAT(Load(scene, damaged), FailsWith("the 3DM file is damaged"));
        EXPECT_EQ(scene.Palette.Contains(1), materialsRead == 1);
        EXPECT_EQ(scene.ObjNum(), 0);
    }
}

TEST_F(Reader3dm, OnlyOldLibrariesMeanANestedPolyCurveAsItsSegments) {
    Scene old, recent;
    EXPECT_THAT(Load(old, File(Record(Nested(3)), 200304079)), Succeeds());
    EXPECT_THAT(Load(recent, File(Record(Nested(3)), 200304080)), FailsWith("no NURBS curves or surfaces"));
    EXPECT_EQ(old.ObjNum(), 1);
    EXPECT_EQ(recent.ObjNum(), 0);
}

TEST_F(Reader3dm, ObjectsFindMaterialsByStoredIndexAndLongNamesAreCutAndCounted) {
    const Nurbs3dm line{{{2, 2, {0, 1}}}, {{}, {{1, 0, 0}}}};
    // The second name is long only for the control characters that no name keeps.
    const std::string longName(1000, 'n'), kept(63, 's'), tabbed = kept + std::string(10, '\t');
    const Archive3dm archive{{{5, longName}, {0, tabbed}, {-1, "unreachable"}},
                             {{line, {longName, 0}}, {line, {"", 5}}, {line, {"", 1}}, {line, {"", -1}}}};
    FileResult result;
    ByteWriter file(result);
    WriteArchive(file, archive, "");

    Scene scene;
    scene.Palette.Create(10, "mine");
    const FileResult loaded = Load(scene, file.Written());
    ASSERT_THAT(loaded, Succeeds());
    EXPECT_EQ(loaded.Note, "Loaded, but cut 2 names to 63 characters");
    EXPECT_THAT(
        (std::array{scene.MaterialID(1), scene.MaterialID(2), scene.MaterialID(3), scene.MaterialID(4)}),
        ElementsAre(12, 11, 0, 0));
    EXPECT_EQ(scene.GetName(1), longName.substr(0, 63));
    EXPECT_EQ(scene.Palette.Name(11), longName.substr(0, 63));
    EXPECT_EQ(scene.Palette.Name(12), kept);
}

TEST_F(Reader3dm, NamesAreOneLineAndAnUnnamedMaterialIsNumbered) {
    const Nurbs3dm line{{{2, 2, {0, 1}}}, {{}, {{1, 0, 0}}}};
    const Archive3dm archive{{{0, ""}, {1, "Steel\r\n"}, {2, "Gr\xFCn"}}, {{line, {"pipe\t2\x7f", 1}}}};
    FileResult result;
    ByteWriter file(result);
    WriteArchive(file, archive, "");

    Scene scene;
    ASSERT_THAT(Load(scene, file.Written()), Succeeds());
    EXPECT_EQ(scene.Palette.Name(1), "Material.1");
    EXPECT_EQ(scene.Palette.Name(2), "Steel");
    EXPECT_EQ(scene.Palette.Name(3), "Gr\xFCn") << "letters of other programs are kept";
    EXPECT_EQ(scene.GetName(1), "pipe2");
}

TEST_F(Reader3dm, AFileOfMaterialsAloneSaysThatNoObjectCameInAndADamagedOneThatNothingDid) {
    FileResult result;
    ByteWriter file(result);
    WriteArchive(file, {{{0, "clay"}}, {}}, "");
    Scene scene;
    EXPECT_THAT(Load(scene, file.Written()),
                FailsWith("only 1 material came in: the 3DM file holds no NURBS curves or surfaces"));
    EXPECT_EQ(scene.Palette.Name(1), "clay");

    // The record of the material holds nothing but chunks, and so has a checksum of 0. It is sought from the
    // end, since the revision history before it holds the time of writing, which could be any bytes.
    const std::string bytes(file.Written());
    const std::size_t record = bytes.rfind(Packed(ChunkMaterialRecord));
    std::uint32_t length;
    std::memcpy(&length, bytes.data() + record + sizeof length, sizeof length);
    Scene none;
    EXPECT_THAT(Load(none, Patched(bytes, record + sizeof length + length, 1)), FailsWith("checksum"));
    EXPECT_FALSE(none.Palette.Contains(1));
}

TEST_F(Reader3dm, OtherVersionsAndOtherFilesAreRefused) {
    const std::string file = File(Record(Nested(0)));
    Scene scene;
    EXPECT_THAT(Load(scene, Patched(file, 30, " 1")), FailsWith("version 1"));
    EXPECT_THAT(Load(scene, Patched(file, 30, "90")), FailsWith("version 9"));
    EXPECT_THAT(Load(scene, Patched(file, 0, "2D")), FailsWith("not a 3DM file"));
    EXPECT_EQ(scene.ObjNum(), 0);
}

TEST_F(Reader3dm, DamageInsideATableFailsAndOnlyTheWholeObjectsBeforeItStay) {
    const auto lineWith = [](int offset, auto... items) {
        return Record(Instance(ClassCurve, Patched(Line, offset, items...)));
    };
    constexpr int HighOrder = 10'000;
    const Laid steep =
        Lay(Layout1_0, 1, 0, HighOrder, HighOrder, Unused, 2 * HighOrder - 2,
            Repeated(Packed(0.), 2 * HighOrder - 2), HighOrder, Repeated(Packed(0.), HighOrder));
    const Laid good = Record(Nested(0)), brep = Record(Brep({0, 2})), old = Record(OldBrep()),
               polyCurve = Record(Instance(ClassPolyCurve, PolyCurve(Nested(0), 2)));
    const auto changed = [](const Laid& record, std::size_t offset, const auto&... items) {
        return AsChunk(Patched(record.Bytes, offset, items...));
    };
    const std::pair<Laid, const char*> cases[] = {
        // Checksums of chunks that hold others.
        {changed(good, good.Bytes.size() - sizeof(std::uint32_t), 1), "checksum"},
        {changed(polyCurve, polyCurve.Bytes.find(Unused), 1.), "checksum"},
        {changed(brep, brep.Bytes.find(Line) + AtWeight, 2.), "checksum"},
        {changed(brep, brep.Bytes.rfind(Packed(2, 0, 0)) + 4, 1), "checksum"},
        {changed(old, old.Bytes.find(Line) + AtWeight, 2.), "checksum"},
        {changed(old, old.Bytes.find(Patch(8)) + AtWidth, 9.), "checksum"},
        // B-reps and poly-curves whose parts don't fit.
        {Record(Brep({0, 1, 2})), "face without a surface"},
        {Record(Brep({0, 4, 2})), "face without a surface"},
        {Record(Brep({0, 5, 2})), "face without a surface"},
        {Record(Brep({-1, 0, 2})), "face without a surface"},
        {Record(Instance(ClassPolyCurve, Lay(Layout1_0, 2, Unused, 0, Nested(0), None()))),
         "segment missing"},
        // Other damage.
        {AsChunk(Patched(good.Bytes, good.Bytes.find(Line) + AtWeight, 2.)), "checksum"},
        {AsChunk(Patched(good.Bytes, 0, 0x20008071)), "damaged"},
        {AsChunk(Patched(good.Bytes, 4, -1)), "damaged"},
        {AsChunk(Patched(good.Bytes, 4, 2)), "damaged"},
        {Short(ChunkEndOfTable), "damaged"},
        {lineWith(AtDimension, 0), "damaged"},
        {lineWith(AtDimension, INT_MAX), "damaged"},
        {lineWith(AtOrder, 1, 3), "damaged"},
        {lineWith(AtOrder, INT_MAX, INT_MAX), "damaged"},
        {lineWith(AtCount, INT_MAX, Unused, INT_MAX), "damaged"},
        {lineWith(AtVertices, 1), "damaged"},
        {lineWith(AtKnots + 4, -1e300), "finite"},
        {lineWith(AtVertices + 4, double(NAN)), "finite"},
        {lineWith(AtVertices + 4, 1e300), "finite"},
        {lineWith(AtWeight, 1e-300), "finite"},
        {lineWith(AtWeight, 0.), "finite"},
        {Record(Instance(ClassPolyCurve, Lay(Layout1_0, 3, Unused, 0, Repeated(Nested(0), 2)))), "damaged"},
        {Record(Nested(1000)), "too deeply"},
        {Record(Brep(std::vector(20'000, 0))), "too often"},
        {Record(Instance(ClassCurve, steep)), "too high"},
    };
    for (int row = 0; const auto& [record, reason] : cases) {
        SCOPED_TRACE(row++);
        Scene scene;
        const FileResult result = Load(scene, File(good + record + good));
        EXPECT_THAT(result, FailsWith(reason));
        EXPECT_THAT(result, FailsWith("only 1 object came in: "));
        EXPECT_THAT(scene.GetIDS(), ElementsAre(1));
    }
}

TEST_F(Reader3dm, EveryPrefixFailsAndKeepsItsWholeRecords) {
    const Laid record = Record(Nested(1));
    const std::string file = File(record + record);
    const std::size_t firstEnd = file.find(record.Bytes) + record.Bytes.size();
    for (std::size_t size = 0; size < file.size(); ++size) {
        Scene scene;
        EXPECT_FALSE(Load(scene, file.substr(0, size))) << size;
        EXPECT_EQ(scene.ObjNum(), (size >= firstEnd) + (size >= firstEnd + record.Bytes.size())) << size;
    }
}

}  // namespace
