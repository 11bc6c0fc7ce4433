// From records to the bytes of a version 2 file, which every program that knows 3DM can read.
#include <ctime>

#include "files/3dm/archive.h"
#include "files/3dm/format.h"
#include "platform/format.h"

namespace {

// Below the 50 at which ChunkReader starts to expect 64-bit values, so each chunk value written
// here has to be 32 bits wide, as in ShortChunk.
constexpr int FileVersion = 2;
constexpr std::uint32_t LibraryVersion = 200101100;  // That of the openNURBS whose layouts these are.

constexpr std::string_view Comment = "Written by Plexara 1.03.1 alphaMay  3 2002";
constexpr std::string_view ApplicationName = "Plexara 1.03.1 alpha";
constexpr std::string_view ApplicationUrl = "";
constexpr std::string_view ApplicationDetails = "Open NURBS File saved via Plexara";

// Nests chunks by nesting callbacks: a method writes a chunk's type, then runs a callback for what
// goes inside, with the length settled around it. Chunk is for callbacks that write only plain
// fields, ParentChunk for those that write only chunks; mixing the two in one callback would give
// a wrong CRC wherever the type carries one.
class ArchiveWriter {
public:
    explicit ArchiveWriter(ByteWriter& file) : Out(file) {}

    void Write(const Archive3dm& archive, std::string_view notes);

private:
    // The value stands where a long chunk has its length, so `type` must contain ChunkIsShort;
    // otherwise a reader would take `value` as the size of a payload.
    void ShortChunk(std::uint32_t type, std::uint32_t value = 0) { Out.Fields(type, value); }

    /// A chunk of plain fields.
    void Chunk(std::uint32_t type, const auto& payload) {
        Out.Fields(type);
        Out.WithLength([&] {
            const std::size_t start = Out.Written().size();
            payload();
            // Written inside the length, which therefore counts these 4 bytes; the reader takes
            // them off again. ChunkComment and ChunkEndMark lack the flag and get no CRC.
            if (type & ChunkHasCrc) Out.Fields(Crc(Out.Written().substr(start)));
        });
    }

    /// A chunk of nothing but chunks, which its CRC leaves out.
    void ParentChunk(std::uint32_t type, const auto& children) {
        Out.Fields(type);
        Out.WithLength([&] {
            children();
            // The CRC of no bytes is 0, so records such as ChunkObjectRecord end in four zero
            // bytes. Tables and ChunkClass lack the flag and end right after their last child.
            if (type & ChunkHasCrc) Out.Fields(Crc({}));
        });
    }

    void Table(ChunkType type, const auto&... records) {
        ParentChunk(type, [&] {
            (records(), ...);
            ShortChunk(ChunkEndOfTable);
        });
    }

    void Instance(Class3dm kind, const auto& data) {
        const Uuid id = IdOf(kind);
        ParentChunk(ChunkClass, [&] {
            Chunk(ChunkClassId, [&] { UuidFields(Out, id); });
            Chunk(ChunkClassData, data);
            ShortChunk(ChunkEndOfClass);
        });
    }

    void Text(std::string_view text);
    void Color(Rgb color) { Out.Fields(color, std::uint8_t{0}); }
    void NoUuid() { Out.Skip(UuidSize); }
    /// The line style that old layouts carry and nothing uses.
    void LineStyle() { Out.Fields(0, 0.0, 1.0); }

    void Properties(std::string_view notes);
    void MaterialData(const MaterialRecord& material);
    void LayerData();
    void Object(const Object3dm& object);
    void NurbsData(const Nurbs3dm& nurbs);
    void Attributes(const Attributes3dm& attributes);

    ByteWriter& Out;
};

void ArchiveWriter::Write(const Archive3dm& archive, std::string_view notes) {
    constexpr char EndOfText = 0x1A;
    Out.Bytes(Signature3dm);
    Out.Bytes(Format("%*d", VersionWidth3dm, FileVersion));
    Chunk(ChunkComment, [&] { Out.Fields(Comment, EndOfText, '\0'); });
    Table(ChunkPropertiesTable, [&] { Properties(notes); });
    Table(ChunkSettingsTable);
    Table(ChunkBitmapTable);
    Table(ChunkMaterialTable, [&] {
        for (const MaterialRecord& material : archive.Materials)
            ParentChunk(ChunkMaterialRecord,
                        [&] { Instance(ClassMaterial, [&] { MaterialData(material); }); });
    });
    // Exactly one layer is written, whatever the archive holds, because Attributes puts each
    // object on layer 0.
    Table(ChunkLayerTable,
          [&] { ParentChunk(ChunkLayerRecord, [&] { Instance(ClassLayer, [&] { LayerData(); }); }); });
    Table(ChunkGroupTable);
    Table(ChunkLightTable);
    Table(ChunkObjectTable, [&] {
        for (const Object3dm& object : archive.Objects)
            ParentChunk(ChunkObjectRecord, [&] { Object(object); });
    });
    Chunk(ChunkEndMark, [&] {
        // Everything before this field is already in the output, so adding the field's own 4 bytes
        // gives the length of the whole file. That holds because this chunk comes last and has no
        // CRC after it.
        const std::uint32_t fileLength = Out.Written().size() + sizeof fileLength;
        Out.Fields(fileLength);
    });
}

/// UTF-16 with a count and a terminator, except that an empty text is the count 0 alone.
void ArchiveWriter::Text(std::string_view text) {
    std::vector<char16_t> units;
    // Going through unsigned char keeps bytes from 0x80 up from being sign-extended: 0xE9 becomes
    // 0x00E9, not 0xFFE9. ChunkReader::Name takes the low byte back.
    for (unsigned char character : text) units.push_back(character);
    // The count includes the terminator: "ab" is written as 3 and the units a, b, 0.
    if (!units.empty()) units.push_back(0);
    Out.Fields(static_cast<std::uint32_t>(units.size()), units);
}

void ArchiveWriter::Properties(std::string_view notes) {
    ShortChunk(ChunkLibraryVersion, LibraryVersion);
    Chunk(ChunkRevisionHistory, [&] {
        constexpr int Revisions = 1;
        const std::time_t now = std::time(nullptr);
        // Copied, because gmtime returns a pointer to storage that later calls may overwrite. The
        // fields go out in the conventions of std::tm: months from 0, years from 1900.
        const std::tm t = *std::gmtime(&now);
        const auto byNobodyNow = [&] {
            Text("");
            Out.Fields(t.tm_sec, t.tm_min, t.tm_hour, t.tm_mday, t.tm_mon, t.tm_year, t.tm_wday, t.tm_yday);
        };
        Out.Fields(Layout1_0);
        byNobodyNow();  // Created.
        byNobodyNow();  // Last edited.
        Out.Fields(Revisions);
    });
    Chunk(ChunkNotes, [&] {
        constexpr int IsHtml = 0;
        constexpr std::array<int, 4> WindowPlace{};
        const int visible = !notes.empty();
        Out.Fields(Layout1_0, IsHtml);
        Text(notes);
        Out.Fields(visible, WindowPlace);
    });
    Chunk(ChunkApplication, [&] {
        Out.Fields(Layout1_0);
        for (std::string_view text : {ApplicationName, ApplicationUrl, ApplicationDetails}) Text(text);
    });
}

void ArchiveWriter::MaterialData(const MaterialRecord& material) {
    constexpr Rgb Ambient{}, Emission{};
    constexpr double Shine = 100, Transparency = 0, BumpScale = 1;
    constexpr std::array<std::uint8_t, 4> ShadowAndWireModes{1, 1, 0, 2};
    const auto noMap = [&] {
        Text("");
        Out.Fields(0, 0);
    };

    Out.Fields(Layout1_0);
    for (Rgb color : {Ambient, material.Diffuse, Emission, material.Specular}) Color(color);
    Out.Fields(Shine, Transparency, ShadowAndWireModes, 0);
    LineStyle();
    noMap();  // Texture.
    noMap();  // Bump.
    Out.Fields(BumpScale);
    noMap();  // Environment.
    // ON_IO::write has renumbered the materials by position, and Attributes writes the same
    // numbers as MaterialIndex.
    Out.Fields(material.ID);
    NoUuid();
    Text("");
    Text(material.Name);
}

void ArchiveWriter::LayerData() {
    constexpr int Mode = 0, Index = 0, NoIgesLevel = -1;
    Out.Fields(Layout1_0, Mode, Index, NoIgesLevel, Attributes3dm::NoMaterial, 0);
    Color({});
    LineStyle();
    Text("Default");
}

void ArchiveWriter::Object(const Object3dm& object) {
    constexpr std::uint32_t TypeCurve = 4, TypeSurface = 8;
    const bool curve = object.Geometry.IsCurve();
    ShortChunk(ChunkObjectType, curve ? TypeCurve : TypeSurface);
    Instance(curve ? ClassCurve : ClassSurface, [&] { NurbsData(object.Geometry); });
    Chunk(ChunkAttributes, [&] { Attributes(object.Attributes); });
    ShortChunk(ChunkEndOfObject);
}

void ArchiveWriter::NurbsData(const Nurbs3dm& nurbs) {
    constexpr int Dimension = 3, Rational = 1;
    // The first corner's x of 1 lies beyond the second's of -1, which no real box allows, so the
    // box reads as not computed.
    constexpr std::array<double, 6> UnsetBox{1, 0, 0, -1, 0, 0};
    Out.Fields(Layout1_0, Dimension, Rational);
    for (const Direction3dm& direction : nurbs.Directions) Out.Fields(direction.Order);
    for (const Direction3dm& direction : nurbs.Directions) Out.Fields(direction.Count);
    Out.Fields(0, 0, UnsetBox);
    for (const Direction3dm& direction : nurbs.Directions)
        Out.Fields(static_cast<std::int32_t>(direction.Knots.size()), direction.Knots);
    Out.Fields(static_cast<std::int32_t>(nurbs.Vertices.size()));
    for (const Vertex3dm& vertex : nurbs.Vertices) Out.Fields(vertex.Weighted, vertex.Weight);
}

void ArchiveWriter::Attributes(const Attributes3dm& attributes) {
    constexpr int Layer = 0, WireDensity = 1;
    // These are single bytes, unlike the ints around them, so their type is part of the layout.
    // MaterialFromObject makes the object's own material index count, not that of the layer, which
    // is NoMaterial.
    constexpr std::uint8_t Mode = 0, ColorFromLayer = 0, LinetypeFromLayer = 0, MaterialFromObject = 1;
    Out.Fields(Layout1_0);
    NoUuid();  // The reader makes one up.
    Out.Fields(Layer, attributes.MaterialIndex);
    Color(MaterialList::InitialColor);
    LineStyle();
    Out.Fields(WireDensity, Mode, ColorFromLayer, LinetypeFromLayer, MaterialFromObject);
    Text(attributes.Name);
    Text("");
}

}  // namespace

// `file` has to be empty on entry, since the end mark takes all that it has written as the file's
// length.
void WriteArchive(ByteWriter& file, const Archive3dm& archive, std::string_view notes) {
    ArchiveWriter(file).Write(archive, notes);
}
