// From the bytes of a 3DM file to records. A later minor version of a layout only adds fields at its end, so
// each function reads what it needs and leaves the rest of its chunk.
#include <map>

#include "files/3dm/archive.h"
#include "files/3dm/chunk_reader.h"

namespace {

constexpr int IntSize = sizeof(std::int32_t);
constexpr int DoubleSize = sizeof(double);
constexpr int ColorSize = 4;
constexpr int BoxSize = 6 * DoubleSize;

/// A stored value of some class: a material, a curve, a surface.
struct Instance {
    Class3dm Kind;
    ChunkReader Data;
};

Instance ReadInstance(ChunkReader& in) {
    ChunkReader instance = in.Next(ChunkClass);
    ChunkReader idChunk = instance.Next(ChunkClassId);
    idChunk.CheckCrc();
    Uuid id;
    UuidFields(idChunk, id);
    const Class3dm kind = ClassOf(id);
    if (kind == ClassOther || kind == ClassNone) return {kind, instance};

    ChunkReader data = instance.Next(ChunkClassData);
    if (kind == ClassCurve || kind == ClassSurface) data.CheckCrc();
    return {kind, data};
}

void ReadColors(ChunkReader& in, MaterialRecord& material) {
    Rgb ambient, emission;
    std::uint8_t alpha;
    for (Rgb* color : {&ambient, &material.Diffuse, &emission, &material.Specular}) in.Fields(*color, alpha);
}

/// Versions 2 and 3.
void ReadFlatMaterial(ChunkReader in, MaterialRecord& material) {
    constexpr int UnusedSize = 28;
    in.CheckCrc();
    in.RequireLayout(1);
    ReadColors(in, material);
    in.Skip(2 * DoubleSize + UnusedSize);
    // The texture, bump and environment maps: each is a file name and some settings.
    for (int settingsSize : {2 * IntSize, 2 * IntSize + DoubleSize, 2 * IntSize}) {
        in.Name();
        in.Skip(settingsSize);
    }
    in.Fields(material.ID);
    in.Skip(UuidSize);
    in.Name();
    material.Name = in.Name();
}

/// An anonymous chunk that starts with a major and a minor version as integers.
ChunkReader NextVersioned(ChunkReader& in) {
    ChunkReader chunk = in.Next(ChunkAnonymous);
    chunk.Require(chunk.Read<std::int32_t>() == 1, Damaged3dm);
    chunk.Skip(IntSize);
    return chunk;
}

/// Versions 4 and 5.
void ReadWrappedMaterial(ChunkReader in, MaterialRecord& material) {
    in.RequireLayout(2);
    ChunkReader body = NextVersioned(in);
    body.Skip(UuidSize);
    body.Fields(material.ID);
    material.Name = body.Name();
    body.Skip(UuidSize);
    ReadColors(body, material);
    in.CheckCrc();
}

/// Versions 6 to 8, where every field that identifies the material is optional.
void ReadComponentMaterial(ChunkReader in, MaterialRecord& material) {
    enum { HasId = 1, HasParentId = 2, HasIndex = 4, HasName = 8 };
    ChunkReader body = NextVersioned(in);
    ChunkReader identity = NextVersioned(body);
    const auto present = identity.Read<std::uint32_t>();
    if (present & HasId) identity.Skip(UuidSize);
    if (present & HasParentId) identity.Skip(UuidSize);
    if (present & HasIndex) identity.Fields(material.ID);
    if (present & HasName) material.Name = identity.Name();
    identity.CheckCrc();
    body.Skip(UuidSize);
    ReadColors(body, material);
    in.CheckCrc();
}

/// Layout 1: fixed fields. From 1.7 on, the URL, the groups and 32 bytes of later settings are followed by an
/// anonymous chunk, which the checksum leaves out, so it has to be stepped over.
void ReadFixedAttributes(ChunkReader& in, int minor, Attributes3dm& attributes) {
    constexpr int UnusedSize = 20, ModesSize = 4, LaterSettingsSize = 32, FirstWithChunk = 7;
    in.Fields(attributes.MaterialIndex);
    in.Skip(ColorSize + UnusedSize + IntSize + ModesSize);
    attributes.Name = in.Name();
    if (minor < FirstWithChunk) return;
    in.Name();
    in.Skip(std::int64_t{in.Count(IntSize)} * IntSize);
    in.Skip(LaterSettingsSize);
    in.Next(ChunkAnonymous);
}

/// Layout 2: tagged items in ascending order. They carry no length, so the first that we don't know is the
/// end.
void ReadTaggedAttributes(ChunkReader& in, Attributes3dm& attributes) {
    enum { TagName = 1, TagUrl, TagLinetype, TagMaterial };
    for (;;) {
        switch (in.Read<std::uint8_t>()) {
            case TagName: attributes.Name = in.Name(); break;
            case TagUrl: in.Name(); break;
            case TagLinetype: in.Skip(IntSize); break;
            case TagMaterial: in.Fields(attributes.MaterialIndex); break;
            default: return;
        }
    }
}

/// The checksum covers every layout, also the minor versions whose later fields we don't read.
Attributes3dm ReadAttributes(ChunkReader in) {
    Attributes3dm attributes;
    const auto layout = in.Read<std::uint8_t>();
    in.Skip(UuidSize + IntSize);
    switch (MajorVersion(layout)) {
        case 1: ReadFixedAttributes(in, MinorVersion(layout), attributes); break;
        case 2: ReadTaggedAttributes(in, attributes); break;
        default: in.Require(false, Damaged3dm);
    }
    in.CheckCrc();
    return attributes;
}

Nurbs3dm ReadNurbs(ChunkReader& in, Class3dm kind) {
    Nurbs3dm nurbs;
    nurbs.Directions.resize(kind == ClassCurve ? 1 : 2);
    in.RequireLayout(1);
    const std::int64_t dimension = in.Read<std::int32_t>();
    const bool rational = in.Read<std::int32_t>() != 0;
    for (Direction3dm& direction : nurbs.Directions) in.Fields(direction.Order);
    for (Direction3dm& direction : nurbs.Directions) in.Fields(direction.Count);
    in.Skip(2 * IntSize + BoxSize);

    std::int64_t vertexCount = 1;
    for (Direction3dm& direction : nurbs.Directions) {
        const std::int64_t knotCount = in.Read<std::int32_t>();
        in.Require(direction.IsLegal() && knotCount + 2 - direction.Order == direction.Count, Damaged3dm);
        in.Expect(direction.Knots, knotCount);
        in.Fields(direction.Knots);
        vertexCount *= direction.Count;
    }

    if (!in.Require(in.Read<std::int32_t>() == vertexCount && dimension > 0, Damaged3dm)) return nurbs;
    in.Expect(nurbs.Vertices, vertexCount, (dimension + rational) * DoubleSize);
    for (Vertex3dm& vertex : nurbs.Vertices) {
        ByteReader coordinates = in.Part(dimension * DoubleSize);
        for (Axis axis : {AxisX, AxisY, AxisZ})
            if (axis < dimension) coordinates.Fields(vertex.Weighted[axis]);
        if (rational) in.Fields(vertex.Weight);
    }
    return nurbs;
}

/// Leaves the cursor at the first segment of a poly-curve, and returns how many there are.
int BeginPolyCurve(ChunkReader& in) {
    in.RequireLayout(1);
    const int segments = in.Count(IntSize);
    in.Skip(2 * IntSize + BoxSize);
    in.Skip(std::int64_t{in.Count(DoubleSize)} * DoubleSize);
    return segments;
}

class ArchiveReader {
public:
    Archive3dm Archive;

    explicit ArchiveReader(ChunkReader file);

private:
    using RecordReader = void (ArchiveReader::*)(ChunkReader);

    void ReadTable(ChunkReader table, ChunkType recordType, RecordReader readRecord);
    void ReadLibraryVersion(ChunkReader chunk);
    void ReadMaterial(ChunkReader record);
    void ReadObject(ChunkReader record);
    void ReadPolyCurve(ChunkReader in, int depth);
    void ReadOldBrep(ChunkReader in);
    void ReadBrep(ChunkReader in);

    SizeCheck Sizes;
    std::vector<Nurbs3dm> Shapes;  ///< Those of the object record being read.
    bool FlattenPolyCurves;        ///< A poly-curve in a poly-curve stands for its segments.
    std::int64_t FaceBudget;       ///< In control points; see ReadBrep.
};

ArchiveReader::ArchiveReader(ChunkReader file) {
    constexpr std::int64_t FreePoints = 1 << 20, PointsPerByte = 4;
    FaceBudget = FreePoints + PointsPerByte * std::ssize(file.Rest());
    FlattenPolyCurves = file.FileVersion == 2;  // Unless the file says which library wrote it.

    file.Next(ChunkComment);
    ReadTable(file.Next(ChunkPropertiesTable), ChunkLibraryVersion, &ArchiveReader::ReadLibraryVersion);
    file.Next(ChunkSettingsTable);
    for (int lastPlace = -1; file.Good();) {
        const ChunkReader table = file.NextEvenIfCut();
        // Skipping a code that is no table, or a table out of its place, would lose a table in silence.
        // Only the tables of other programs' data may repeat.
        const int place = TablePlace(table.Type);
        const bool inPlace = place > lastPlace || (place == lastPlace && table.Type == ChunkUserTable);
        if (!file.Require(table.Type == ChunkEndMark || (place >= 0 && inPlace), Damaged3dm)) break;
        lastPlace = place;
        if (table.Type == ChunkMaterialTable)
            ReadTable(table, ChunkMaterialRecord, &ArchiveReader::ReadMaterial);
        if (table.Type == ChunkObjectTable) ReadTable(table, ChunkObjectRecord, &ArchiveReader::ReadObject);
        file.Require(!table.IsCut(), CutShort);
        if (table.Type == ChunkEndMark) break;
    }
}

void ArchiveReader::ReadTable(ChunkReader table, ChunkType recordType, RecordReader readRecord) {
    for (ChunkReader chunk = table.Next(); table.Good() && chunk.Type != ChunkEndOfTable;
         chunk = table.Next()) {
        if (chunk.Type == recordType) {
            (this->*readRecord)(chunk);
        } else {
            // Only the properties are a mixed lot. Elsewhere this is a record that we would silently lose.
            table.Require(table.Type == ChunkPropertiesTable, Damaged3dm);
        }
    }
    table.Require(table.Rest().empty(), Damaged3dm);
}

void ArchiveReader::ReadLibraryVersion(ChunkReader chunk) {
    constexpr std::uint32_t FirstToNestPolyCurves = 200304080;
    FlattenPolyCurves = static_cast<std::uint32_t>(chunk.Value) < FirstToNestPolyCurves;
}

void ArchiveReader::ReadMaterial(ChunkReader record) {
    const Instance instance = ReadInstance(record);
    if (instance.Kind != ClassMaterial) return;
    MaterialRecord material;
    material.ID = std::ssize(Archive.Materials);
    switch (instance.Data.PeekMajorVersion()) {
        case 1: ReadFlatMaterial(instance.Data, material); break;
        case 2: ReadWrappedMaterial(instance.Data, material); break;
        default: ReadComponentMaterial(instance.Data, material);
    }
    record.CheckCrc();
    if (record.Good()) Archive.Materials.push_back(material);
}

void ArchiveReader::ReadObject(ChunkReader record) {
    Shapes.clear();
    record.Next(ChunkObjectType);
    Instance instance = ReadInstance(record);
    switch (instance.Kind) {
        case ClassCurve:
        case ClassSurface: Shapes.push_back(ReadNurbs(instance.Data, instance.Kind)); break;
        case ClassPolyCurve: ReadPolyCurve(instance.Data, 0); break;
        case ClassBrep:
            if (instance.Data.PeekMajorVersion() == 2) {
                ReadOldBrep(instance.Data);
            } else {
                ReadBrep(instance.Data);
            }
            break;
        default: break;  // skipped, but its record is still checked
    }

    Attributes3dm attributes;
    while (record.Good()) {
        const ChunkReader chunk = record.Next();
        if (chunk.Type == ChunkAttributes) attributes = ReadAttributes(chunk);
        if (chunk.Type == ChunkEndOfObject) break;
    }
    record.CheckCrc();
    for (const Nurbs3dm& shape : Shapes) {
        const Direction3dm& u = shape.Directions.front();
        const Direction3dm& v = shape.IsCurve() ? AcrossCurve : shape.Directions.back();
        record.Require(Sizes.Admit({u.Count, v.Count}, {u.Order, v.Order}));
    }
    if (!record.Good()) return;
    for (Nurbs3dm& shape : Shapes) Archive.Objects.push_back({std::move(shape), attributes});
}

void ArchiveReader::ReadPolyCurve(ChunkReader in, int depth) {
    constexpr int MaxDepth = 64;
    in.Require(depth < MaxDepth, "the 3DM file nests curves too deeply");
    for (int left = BeginPolyCurve(in); left > 0 && in.Good(); --left) {
        Instance segment = ReadInstance(in);
        in.Require(segment.Kind != ClassNone, "the 3DM file has a poly-curve with a segment missing");
        if (segment.Kind == ClassCurve) Shapes.push_back(ReadNurbs(segment.Data, ClassCurve));
        if (segment.Kind == ClassPolyCurve && FlattenPolyCurves) ReadPolyCurve(segment.Data, depth + 1);
    }
    in.CheckCrc();
}

/// Layout 2: trim curves, edge curves and a surface for each face, with no chunks to skip them by.
void ArchiveReader::ReadOldBrep(ChunkReader in) {
    in.RequireLayout(2);
    const int faces = in.Count(IntSize), edges = in.Count(IntSize);
    in.Skip(IntSize);
    const int trims = in.Count(IntSize);
    in.Skip(IntSize + BoxSize);
    for (int curve = 0; curve < trims + edges && in.Good(); ++curve)
        for (int left = BeginPolyCurve(in); left > 0 && in.Good(); --left) ReadInstance(in);
    for (int face = 0; face < faces && in.Good(); ++face) Shapes.push_back(ReadNurbs(in, ClassSurface));
    in.CheckCrc();  // the data after the surfaces holds no chunk
}

/// Layout 3: eight lists, of which we need the surfaces and the faces that refer to them. The curves are only
/// checked, since other programs refuse a file with damage anywhere in a B-rep.
void ArchiveReader::ReadBrep(ChunkReader in) {
    // Each slot of a list of curves or surfaces is empty or holds a value of any class, and keeps its number.
    const auto readSlots = [&](const auto& take) {
        ChunkReader list = in.Next(ChunkAnonymous);
        list.RequireLayout(1);
        std::vector<bool> filled(list.Count(IntSize));
        for (int slot = 0; slot < std::ssize(filled) && list.Good(); ++slot) {
            if (list.Read<std::int32_t>() == 0) continue;
            const Instance instance = ReadInstance(list);
            filled[slot] = instance.Kind != ClassNone;
            take(slot, instance);
        }
        list.CheckCrc();
        return filled;
    };
    in.RequireLayout(3);
    constexpr int CurveLists = 2, SkippedLists = 4;  // 2-D and 3-D curves; vertices, edges, trims and loops
    for (int list = 0; list < CurveLists; ++list) readSlots([](int, const Instance&) {});
    std::map<int, Nurbs3dm> surfaces;
    const std::vector<bool> filled = readSlots([&](int slot, Instance instance) {
        if (instance.Kind == ClassSurface) surfaces[slot] = ReadNurbs(instance.Data, ClassSurface);
    });
    for (int list = 0; list < SkippedLists; ++list) in.Next(ChunkAnonymous);

    ChunkReader faces = in.Next(ChunkAnonymous);
    faces.CheckCrc();
    faces.RequireLayout(1);
    for (int left = faces.Count(IntSize); left > 0 && faces.Good(); --left) {
        faces.Skip(IntSize);
        faces.Skip(std::int64_t{faces.Count(IntSize)} * IntSize);
        const int index = faces.Read<std::int32_t>();
        faces.Skip(2 * IntSize);
        // A face on a surface of another class is skipped with it, but a face on no surface is damage.
        if (!faces.Require(index >= 0 && index < std::ssize(filled) && filled[index],
                           "the 3DM file has a B-rep face without a surface"))
            return;
        const auto surface = surfaces.find(index);
        if (surface == surfaces.end()) continue;

        // Faces may share a surface, and each gets a copy with a tessellation of its own. So a few bytes
        // could ask for any amount of memory, unless the copies are held in proportion to the file.
        constexpr int TessellationCost = 1000;
        FaceBudget -= std::ssize(surface->second.Vertices) + TessellationCost;
        if (in.Require(FaceBudget >= 0, "the 3DM file repeats its surfaces too often"))
            Shapes.push_back(surface->second);
    }
}

}  // namespace

FileResult CheckArchiveStart(std::string_view start) {
    FileResult result;
    const ChunkReader afterHeader(ByteReader(start, result));
    return result;
}

Archive3dm ReadArchive(ByteReader file) { return ArchiveReader(ChunkReader(file)).Archive; }
