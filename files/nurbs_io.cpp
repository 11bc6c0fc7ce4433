#include "files/nurbs_io.h"

#include <cstdio>
#include <ctime>
#include <limits>
#include <map>
#include <set>

#include "files/common/byte_stream.h"
#include "files/common/scene_records.h"
#include "files/common/whole_file.h"

namespace {

enum BlockId : std::uint16_t { BlockHeader, BlockObject, BlockMaterial };

constexpr std::uint8_t LittleEndianMark = 1;
constexpr std::size_t BlockHeaderSize = 8;
constexpr std::size_t ReservedSize = 2;
constexpr std::size_t VersionWidth = 32;
constexpr std::size_t DateWidth = 25;
constexpr std::size_t NameWidth = 64;

struct HeaderRecord {
    std::string Version, Date, Notes;
};

// Each Body describes a block for both a ByteReader and a ByteWriter. That includes its checks, so nothing
// is saved that wouldn't load.

void Body(auto& stream, HeaderRecord& header) {
    stream.Text(header.Version, VersionWidth);
    stream.Text(header.Date, DateWidth);
    std::int32_t notesWidth = header.Notes.size() + 1;
    stream.Fields(notesWidth);
    if (stream.Require(notesWidth > 0, "the scene notes are damaged")) stream.Text(header.Notes, notesWidth);
}

void Body(auto& stream, ObjectRecord& object, SizeCheck& sizes) {
    std::array<std::int32_t, 2> degrees{object.Orders[DirU] - 1, object.Orders[DirV] - 1};
    stream.Fields(object.ID, object.MaterialID, degrees, object.Length);
    if (!stream.Require(sizes.Admit(object.Length, {degrees[DirU] + 1LL, degrees[DirV] + 1LL}))) return;
    object.Orders = {degrees[DirU] + 1, degrees[DirV] + 1};

    stream.Expect(object.Points, object.Length[DirU] * object.Length[DirV]);
    for (ControlPoint& point : object.Points) stream.Fields(point.Position, point.Weight);
    stream.Fields(object.Active);
    stream.Text(object.Name, NameWidth);
    stream.Fields(object.COR, object.ROT, object.SIZ, object.MRM, object.Open);
    for (Direction dir : Directions) {
        stream.Expect(object.Knots[dir], object.Length[dir] + object.Orders[dir]);
        stream.Fields(object.Knots[dir]);
    }
    stream.Require(CheckNumbers(object));
}

void Body(auto& stream, MaterialRecord& material) {
    stream.Fields(material.ID);
    stream.Text(material.Name, NameWidth);
    stream.Fields(material.Diffuse, material.Specular);
}

void WriteBlock(ByteWriter& out, std::uint16_t id, auto record, auto&... checks) {
    out.Fields(id);
    out.Skip(ReservedSize);
    out.WithLength([&] { Body(out, record, checks...); });
}

std::string LocalTime() {
    const std::time_t now = std::time(nullptr);
    return std::asctime(std::localtime(&now));
}

/// The records that were read whole, in file order.
struct LoadedRecords {
    std::vector<HeaderRecord> Headers;
    std::vector<ObjectRecord> Objects;
    std::vector<MaterialRecord> Materials;
};

void ReadBody(ByteReader& in, auto& records, auto&... checks) {
    Body(in, records.emplace_back(), checks...);
    if (!in.Good()) records.pop_back();
}

void ReadMark(ByteReader& in) {
    in.Require(!in.Rest().empty(), "the file is empty");
    if (in.Read<std::uint8_t>() != LittleEndianMark) in.ByteOrder = std::endian::big;
}

/// The format has no signature, but as far as it goes, a file must start with the header of a known block.
FileResult CheckStart(std::string_view start) {
    FileResult result;
    ByteReader in(start, result);
    ReadMark(in);
    const auto expect = [&]<class Field>(Field lowest, Field highest) {
        if (in.Rest().size() < sizeof(Field)) return;
        const Field value = in.Read<Field>();
        in.Require(lowest <= value && value <= highest, "not a Plexara scene");
    };
    expect(std::uint16_t{BlockHeader}, std::uint16_t{BlockMaterial});
    expect(std::uint16_t{0}, std::uint16_t{0});
    expect(std::int32_t{1}, std::numeric_limits<std::int32_t>::max());
    return result;
}

LoadedRecords ReadBlocks(ByteReader in) {
    LoadedRecords contents;
    SizeCheck sizes;
    ReadMark(in);
    while (in.Rest().size() >= BlockHeaderSize) {
        const auto id = in.Read<std::uint16_t>();
        in.Skip(ReservedSize);
        const auto length = in.Read<std::int32_t>();
        if (!in.Holds(length)) break;
        switch (id) {
            case BlockHeader: ReadBody(in, contents.Headers); break;
            case BlockObject: ReadBody(in, contents.Objects, sizes); break;
            case BlockMaterial: ReadBody(in, contents.Materials); break;
            default: std::printf("Unrecognized Block ID: %d\n", id); in.Skip(length);
        }
    }
    return contents;
}

/// Adds the file's materials, and returns the id in the scene for each id in the file.
std::map<int, int> AddMaterials(const LoadedRecords& contents, MaterialList& materials) {
    // A substitute id must not take one that the file brings.
    std::set<int> spokenFor;
    for (const MaterialRecord& material : contents.Materials) spokenFor.insert(material.ID);

    int substitute = materials.GetFreeID();
    std::map<int, int> sceneIds;
    for (const MaterialRecord& material : contents.Materials) {
        int id = material.ID;
        // 0 is always in use: it is the id of "no material".
        if (id == 0 || materials.Contains(id)) {
            while (materials.Contains(substitute) || spokenFor.contains(substitute))
                substitute = substitute % std::numeric_limits<int>::max() + 1;
            id = substitute;
        }
        AddMaterial(materials, id, material);
        sceneIds[material.ID] = id;
    }
    return sceneIds;
}

}  // namespace

FileResult NURBS_IO::write(const std::string& path, Object_Manager* manager, MaterialList* materials) {
    manager->ReCalcMarked();
    FileResult result;
    ByteWriter out(result);
    out.Fields(LittleEndianMark);
    WriteBlock(out, BlockHeader, HeaderRecord{"Plexara 1.03.1a", LocalTime(), manager->SceneNotes});
    SizeCheck sizes;
    for (int id : manager->GetIDS()) WriteBlock(out, BlockObject, TakeObject(*manager, id), sizes);
    for (const MaterialRecord& material : TakeMaterials(*materials)) WriteBlock(out, BlockMaterial, material);
    return result ? ReplaceFile(path, out.Written()) : result;
}

FileResult NURBS_IO::read(const std::string& path, Object_Manager* manager, MaterialList* materials) {
    std::string bytes;
    FileResult result = ReadWholeFile(path, bytes, CheckStart);
    LoadedRecords contents = ReadBlocks(ByteReader(bytes, result));

    if (!contents.Headers.empty()) manager->SceneNotes = contents.Headers.back().Notes;
    const std::map<int, int> sceneIds = AddMaterials(contents, *materials);
    for (ObjectRecord& object : contents.Objects) {
        // An id that the file has no material for must not come to name one of the scene's.
        object.MaterialID = ValueOr(sceneIds, object.MaterialID, 0);
        AddObject(*manager, object);
    }
    return result;
}
