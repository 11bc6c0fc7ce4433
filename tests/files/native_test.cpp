/*
 * Lays out native scene files byte by byte and checks what loading and saving make of them. A file
 * is one byte for the byte order, then blocks with an 8-byte header; block 0 holds the notes, 1 an
 * object and 2 a material. The helpers build such blocks and Sample joins one of each, which the
 * tests then patch, cut short or rearrange. The offsets below follow from the layout in Arch and
 * must change with it.
 */
#include <climits>
#include <functional>

#include "tests/files/fixture.h"

namespace {

using Native = FormatTest<FileNative>;

// Pads with zero bytes up to the width. A text as long as the field leaves no room for a
// terminator.
std::string Field(std::string text, std::size_t width) {
    text.resize(width);
    return text;
}

// The header is a 16-bit id, 16 bits of zero and the 32-bit length of the body without the header.
// Block(9, 0) thus has length 4 and takes 12 bytes. The body is packed first and then passed on as
// a string, so its numbers are not reversed twice.
template <bool Big = false>
std::string Block(std::uint16_t id, const auto&... fields) {
    const std::string body = Packed<Big>(fields...);
    return Packed<Big>(id, std::uint16_t{0}, int(body.size()), body);
}

// The count before the notes includes their terminator: "two\nlines" is stored as 10.
template <bool Big = false>
std::string Header(const std::string& notes) {
    return Block<Big>(0, Field("Plexara 1.03.1a", 32), Field("Fri May  3 12:00:00 2002", 25),
                      int(notes.size() + 1), notes, '\0');
}

/// An arch of three points, turned a quarter round z.
template <bool Big = false>
std::string Arch(int material = 7, bool selected = false) {
    // Four numbers to a point, the weight last. The coordinates are not multiplied by it: the
    // middle point is (1, 2, 0.1) with weight 0.5.
    const std::string points = Packed<Big>(0., 0., 0., 1., 1., 2., 0.1, 0.5, 2., 0., 0., 1.);
    const std::string placement = Packed<Big>(10., 20., 30., 0., 0., 90., 2., 3., 4.);
    const std::string matrix = Packed<Big>(0., 1., 0., 0., -1., 0., 0., 0., 0., 0., 1., 0., 0., 0., 0., 1.);
    // Each direction has as many knots as points plus order. Along u that is 3 + 3 = 6, and along
    // v, with one point and degree 1, it is 1 + 2 = 3.
    const std::string knots = Packed<Big>(0., 0., 0., 2.5, 2.5, 2.5, 0., 1., 2.);
    return Block<Big>(1, 1, material, 2, 1, 3, 1, points, selected, Field("arch", 64), placement, matrix,
                      true, false, knots);
}

// The six colour bytes are the diffuse colour, then the specular one. Packed appends the literal
// as a C string, so none of them may be zero.
template <bool Big = false>
std::string Material(int id, const std::string& name) {
    return Block<Big>(2, id, Field(name, 64), "\x01\x02\x03\xFD\xFE\xFF");
}

// The leading bool takes one byte, 1 for little-endian and 0 for big-endian. The blocks come
// already packed in their own order.
template <bool Big = false>
std::string Sample() {
    return Packed(!Big, Header<Big>("two\nlines"), Arch<Big>(), Material<Big>(7, "brass"));
}

const std::string Mark = "\x01";
// One byte for the order, 8 of block header and 32 of version text put the date at 41. Its field
// has 25 bytes, the last a terminator.
constexpr int DateOffset = 41, DateLength = 24;

// Offsets in the block of Arch.
constexpr int AtLength = 4, AtDegrees = 16, AtCounts = 24, AtPoints = 32, AtName = 129, AtCor = 193,
              AtMatrix = 265, AtKnots = 395;

TEST_F(Native, AHandLaidFileLoadsInEitherByteOrderAndSavesAsTheSameBytes) {
    for (const std::string& file : {Sample<false>(), Sample<true>()}) {
        Scene scene;
        scene.SceneNotes = "to be replaced";
        ASSERT_THAT(Load(scene, file), Succeeds());
        ASSERT_THAT(scene.GetIDS(), ElementsAre(1));
        EXPECT_EQ(scene.SceneNotes, "two\nlines");
        EXPECT_EQ(scene.GetName(1), "arch");
        EXPECT_FALSE(scene.Active(1));
        EXPECT_EQ(scene.GetROT(1), (Point3d{0, 0, 90}));
        EXPECT_EQ(scene.GetKnotType(1, DirV), KnotsPeriodic);
        EXPECT_EQ(scene.CP(1, 1), (Point3d{1, 2, 0.1}));
        EXPECT_EQ(scene.H(1, 1), 0.5);
        // The last point (2, 0, 0) is scaled by 2 to (4, 0, 0), turned to (0, 4, 0) and moved by
        // (10, 20, 30).
        EXPECT_THAT(WorldGrid(scene, 1).back(), IsNear(Point3d{10, 24, 30}, 1e-6));
        EXPECT_THAT(KnotsOf(scene, 1, DirU), ElementsAre(0, 0, 0, 2.5, 2.5, 2.5));
        EXPECT_EQ(scene.Palette.Name(scene.MaterialID(1)), "brass");
        EXPECT_EQ(scene.Palette.Diff(7), (Rgb{1, 2, 3}));
        EXPECT_EQ(scene.Palette.Spec(7), (Rgb{253, 254, 255}));

        const std::string saved = Saved(scene), date = saved.substr(DateOffset, DateLength);
        EXPECT_THAT(date, testing::MatchesRegex(R"(\w{3} \w{3} [ 0-9]{2} [0-9:]{8} [0-9]{4})"));
        // Both files must save as the little-endian sample. The date is the time of saving, so it
        // is taken from the result after its form has been checked.
        EXPECT_EQ(saved, Patched(Sample(), DateOffset, date));
    }
}

TEST_F(Native, WhateverTheSceneCanHoldComesBackInReverseOrder) {
    Scene scene;
    // Each edit is applied to one object of every primitive. They reach for the edges: very low
    // and very high orders, a knot moved to -3, a weight of 0, sizes of 0 and -1, and a name of
    // the full 63 characters.
    const std::function<void(int)> edits[] = {
        [](int) {},
        [&](int id) { scene.ChangeOrder(id, 1, DirU); },
        [&](int id) { scene.ChangeOrder(id, 30, DirV); },
        [&](int id) { scene.ChangeOrder(id, 300, DirU); },
        [&](int id) { scene.ReCalcMarked(), scene.Knot(id, 4, DirU, -3), scene.ReCalcTssPts(id); },
        [&](int id) { scene.ActivateAllv(id), scene.ChangeWeight(id, 0); },
        [&](int id) { scene.UpdateSIZ(id, 0, -1, 0); },
        [&](int id) { scene.Subdivide(id), scene.UpdateName(id, std::string(63, 'n')); },
    };
    for (const auto& edit : edits)
        for (int code = 0; code < PrimitiveCount; ++code) edit(scene.AddPlaced(PrimitiveCode(code)));

    Scene loaded;
    ASSERT_THAT(Load(loaded, Saved(scene)), Succeeds());
    ASSERT_EQ(loaded.ObjNum(), scene.ObjNum());
    for (int id : scene.GetIDS()) {
        SCOPED_TRACE(id);
        // Ids come back reversed: among 16 objects, 1 returns as 16 and 2 as 15.
        const int copy = scene.ObjNum() + 1 - id;
        EXPECT_EQ(loaded.GetName(copy), scene.GetName(id));
        EXPECT_THAT(WorldGrid(loaded, copy), SameShapeAs(WorldGrid(scene, id), 1e-5));
        for (Direction dir : Directions) EXPECT_EQ(KnotsOf(loaded, copy, dir), KnotsOf(scene, id, dir));
    }
}

TEST_F(Native, TheObjectsAFileHasSelectedAreSelectedInFileOrderAndLoft) {
    Scene scene;
    const int old = scene.CreatePrimitive(PrimitiveSurface);
    scene.Active(old, false);
    ASSERT_THAT(Load(scene, Mark + Arch(7, true) + Arch(7, false) + Arch(7, true) + Arch(7, true)),
                Succeeds());
    // The old object has id 1, so those of the file become 2 to 5, and 3 was stored as not
    // selected. The selection lists the latest first.
    EXPECT_THAT(scene.Selection(), ElementsAre(5, 4, 2));
    EXPECT_FALSE(scene.Active(3));

    scene.Loft(3);
    // The three selected arches give way to one surface with a row for each, while the unselected
    // objects stay.
    EXPECT_THAT(scene.GetIDS(), ElementsAre(scene.CurrentID, 3, old));
    EXPECT_EQ(scene.Length(scene.CurrentID, DirV), 3);
}

TEST_F(Native, AMaterialWhoseIdIsTakenGetsAnotherAndItsObjectsFollow) {
    Scene scene;
    const int old = scene.CreatePrimitive(PrimitiveCurve);
    scene.MaterialID(old, scene.AddMaterial("mine", Grey(1), Grey(1)));

    // 1 is taken, and 2 by a material of the file. The object that has lost its 3 gets no other material.
    const std::string file = Mark + Arch(1) + Arch(2) + Arch(3) + Material(1, "clash") + Material(2, "free");
    const auto materialNames = [&] {
        std::string names;
        for (int id = 1; id <= scene.ObjNum(); ++id)
            names += scene.Palette.GetName(scene.MaterialID(id)) + ' ';
        return names;
    };
    ASSERT_THAT(Load(scene, file), Succeeds());
    EXPECT_EQ(materialNames(), "mine clash free None ");
    EXPECT_EQ(scene.Palette.Name(2), "free");

    // Id 0 is not kept: the material gets another id, and the object that asked for 0 follows it.
    ASSERT_THAT(Load(scene, Mark + Arch(0) + Material(INT_MAX, "last") + Material(0, "zero")), Succeeds());
    // The largest int is now taken, so a new id made by adding one to the highest would overflow.
    ASSERT_THAT(Load(scene, Mark + Arch(INT_MAX) + Material(INT_MAX, "again")), Succeeds());
    EXPECT_EQ(materialNames(), "mine clash free None zero again ");
    // The file has no material 1, though the scene does. The object must end up with none rather
    // than pick up "mine".
    ASSERT_THAT(Load(scene, Mark + Arch(1) + Material(3, "three")), Succeeds());
    EXPECT_EQ(materialNames(), "mine clash free None zero again None ");
    EXPECT_FALSE(scene.Palette.Contains(0));
    EXPECT_EQ(scene.Palette.Diff(1), Grey(1));
}

TEST_F(Native, DamageFailsAndOnlyTheWholeObjectsBeforeItStay) {
    const std::string arch = Arch(), header = Header("new");
    // Each row damages one field and names the reason expected. A length of -8 would cancel the
    // 8-byte header, so skipping that unknown block would never move on. Counts of 65536 by 65536
    // multiply to 2^32, which is 0 in 32 bits. 1e300 is a finite double but too large for a float;
    // at AtPoints + 24 it lands on the first point's weight. Eight bytes before the end of the
    // header block is the count of the notes, as "new", its terminator and the count take 3 + 1 +
    // 4.
    const std::pair<std::string, const char*> cases[] = {
        {Patched(arch, AtLength, -1), "cut short"},
        {Patched(arch, AtLength, INT_MAX), "cut short"},
        {Patched(Block(9, 0), AtLength, -8), "cut short"},
        {Patched(arch, AtDegrees, -1), "below 1"},
        {Patched(arch, AtDegrees, INT_MAX), "too high"},
        {Patched(arch, AtDegrees, 2, 1000), "cut short"},
        {Patched(arch, AtDegrees, 50'000) + std::string(500'000, '\0'), "too high"},
        {Patched(arch, AtCounts, 3, 0), "below 1"},
        {Patched(arch, AtCounts, -3, -1), "below 1"},
        {Patched(arch, AtCounts, 1000, 1000), "cut short"},
        {Patched(arch, AtCounts, 1 << 16, 1 << 16), "too many"},
        {Patched(arch, AtPoints, double(NAN)), "finite"},
        {Patched(arch, AtPoints + 24, 1e300), "finite"},
        {Patched(arch, AtCor, double(INFINITY)), "finite"},
        {Patched(arch, AtMatrix, double(NAN)), "finite"},
        {Patched(arch, AtKnots, -1e300), "finite"},
        {Patched(header, header.size() - 8, 0), "notes"},
        {Patched(header, header.size() - 8, INT_MAX), "cut short"},
    };
    for (int row = 0; const auto& [block, reason] : cases) {
        SCOPED_TRACE(row++);
        Scene scene;
        // A sound arch follows the damage and still must not come in, nor may the notes "new"
        // replace those already read.
        EXPECT_THAT(Load(scene, Sample() + block + arch), FailsWith(reason));
        EXPECT_THAT(scene.GetIDS(), ElementsAre(1));
        EXPECT_EQ(scene.SceneNotes, "two\nlines");
    }
}

TEST_F(Native, APrefixLoadsOnlyIfItEndsInOrBeforeABlockHeader) {
    const std::string file = Sample();
    const std::size_t object = 1 + Header("two\nlines").size(), material = object + Arch().size();
    for (std::size_t size = 0; size < file.size(); ++size) {
        SCOPED_TRACE(size);
        // A file may end exactly at a block or inside its header, but not after it. The first
        // block starts at 1, so sizes 1 to 8 load, while 0 and 9 fail.
        const auto inHeader = [&](std::size_t block) { return size >= block && size < block + 8; };
        Scene scene;
        EXPECT_EQ(bool(Load(scene, file.substr(0, size))),
                  inHeader(1) || inHeader(object) || inHeader(material));
        // The object arrives with its last byte, which is where the material block begins. The
        // material would need the whole file, and the loop stops one byte before that.
        EXPECT_EQ(scene.ObjNum(), size >= material);
        EXPECT_EQ(scene.SceneNotes.empty(), size < object);
        EXPECT_FALSE(scene.Palette.Contains(7));
    }
}

TEST_F(Native, TheFirstBlockHeaderIsJudgedAsFarAsTheFileGoes) {
    constexpr std::uint16_t Material = 2, Zero = 0;
    const std::string BigEndian(1, '\0');
    // Lengths are given byte by byte to end the file inside them. A material of length 0 is
    // refused, but three zero bytes pass in little-endian, as the highest byte is still to come.
    // In big-endian the highest comes first, and 0x80 already makes the length negative. Id 3 is
    // refused here, although an unknown block later in a file is merely skipped.
    const std::pair<std::string, bool> cases[] = {
        {Mark + Packed(std::uint16_t{3}), false},
        {Mark + Packed(Material, '\0', '\1'), false},
        {Mark + Packed(Material, Zero, 0), false},
        {Mark + Packed(Material, Zero, '\0', '\0', '\0'), true},
        {BigEndian + Packed<true>(Material, Zero, '\x80'), false},
        {BigEndian + Packed<true>(Material, Zero, '\0', '\0'), true},
    };
    for (const auto& [file, loads] : cases) {
        SCOPED_TRACE(file.size());
        Scene scene;
        EXPECT_EQ(Load(scene, file).Reason, loads ? "" : "not a Plexara scene");
    }
}

TEST_F(Native, AnUnknownBlockIsReportedAndSkipped) {
    Scene scene;
    testing::internal::CaptureStdout();
    // The unknown block contains a complete object. Skipping its header without its body would
    // make that a third one.
    EXPECT_THAT(Load(scene, Mark + Arch() + Block(7, Arch()) + Arch()), Succeeds());
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Unrecognized Block ID: 7\n");
    EXPECT_EQ(scene.ObjNum(), 2);
}

TEST_F(Native, NamesThatFillTheirFieldsAreCutAt63CharactersAndCounted) {
    const std::string longName(64, 'x'), cutName(63, 'x');
    Scene scene;
    // The 64 characters leave no terminator in the field, so a read up to the next zero byte would
    // run into what follows.
    const FileResult loaded = Load(scene, Mark + Patched(Arch(), AtName, longName) + Material(1, longName));
    ASSERT_THAT(loaded, Succeeds());
    EXPECT_EQ(loaded.Note, "Loaded, but cut 2 names to 63 characters");
    EXPECT_EQ(scene.GetName(1), cutName);
    EXPECT_EQ(scene.Palette.Name(1), cutName);

    scene.Palette.SetName(1, longName + longName);
    // In memory the name has 128 characters, and saving cuts it to 63. The material is the last
    // block, so the end of the file shows it.
    EXPECT_TRUE(Saved(scene).ends_with(Material(1, cutName)));
}

TEST_F(Native, NamesComeInAsOneLine) {
    // A control character would be drawn as a gap, and typing after it would put it inside the name.
    const std::pair<std::string, std::string> cases[] = {
        {"Material.577\n", "Material.577"},
        {"\ta\x1b b\x7f\r\n", "a b"},
        {"Gr\xFCn", "Gr\xFCn"},
    };
    for (const auto& [stored, name] : cases) {
        SCOPED_TRACE(stored);
        Scene scene;
        // Control characters are dropped, not turned into spaces. The byte 0xFC must stay, though
        // it is negative as a signed char and so compares below a space.
        ASSERT_THAT(Load(scene, Mark + Patched(Arch(1), AtName, stored) + Material(1, stored)), Succeeds());
        EXPECT_EQ(scene.GetName(1), name);
        EXPECT_EQ(scene.Palette.Name(1), name);
    }
}

TEST_F(Native, ASceneThatWouldNotLoadIsNotSaved) {
    Scene scene;
    const int id = scene.CreatePrimitive(PrimitiveCurve);
    const std::string before = Saved(scene);
    scene.ChangeOrder(id, 10'000, DirU);
    // The order must be refused before the target is touched, since the earlier save at the same
    // path has to survive.
    EXPECT_THAT(scene.Save(Path, FileNative), FailsWith("too high"));
    EXPECT_EQ(FileContents(Path), before);
}

}  // namespace
