#include "files/nurbs_io.h"

#include <cstdio>
#include <ctime>
#include <limits>
#include <map>
#include <set>
#include <type_traits>

#include "files/common/byte_stream.h"
#include "files/common/scene_records.h"
#include "files/common/whole_file.h"

namespace {

enum BlockId : std::uint16_t { BlockScene, BlockObject, BlockMaterial };

constexpr std::uint8_t LittleEndianMark = 1;
constexpr std::size_t VersionWidth = 32;
constexpr std::size_t DateWidth = 25;

/// What comes before the body of every block.
struct BlockHeader {
    std::uint16_t Id = BlockScene;
    std::uint16_t Reserved = 0;
    std::int32_t Length = 0;  ///< Of the body alone.

    /// What the first block of a file must look like, as the format has no signature.
    bool CanStart() const { return Id <= BlockMaterial && Reserved == 0 && Length > 0; }
};

// Its fields leave no gap between them, so that it is as large as their bytes in the file.
static_assert(std::has_unique_object_representations_v<BlockHeader>);
constexpr std::size_t BlockHeaderSize = sizeof(BlockHeader);

struct HeaderRecord {
    std::string Version, Date, Notes;
};

// The block header, and each Body, describe their bytes for both a ByteReader and a ByteWriter. A Body also
// includes its checks, so nothing is saved that wouldn't load.

void Fields(auto& stream, BlockHeader& header) { stream.Fields(header.Id, header.Reserved, header.Length); }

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
    stream.Text(object.Name, NURBS_IO::NameWidth);
    stream.Fields(object.COR, object.ROT, object.SIZ, object.MRM, object.Open);
    for (Direction dir : Directions) {
        stream.Expect(object.Knots[dir], object.Length[dir] + object.Orders[dir]);
        stream.Fields(object.Knots[dir]);
    }
    stream.Require(CheckNumbers(object));
}

void Body(auto& stream, MaterialRecord& material) {
    stream.Fields(material.ID);
    stream.Text(material.Name, NURBS_IO::NameWidth);
    stream.Fields(material.Diffuse, material.Specular);
}

void WriteBlock(ByteWriter& out, BlockId id, auto record, auto&... checks) {
    ByteWriter body = out.Part();
    Body(body, record, checks...);
    BlockHeader header{id, 0, static_cast<std::int32_t>(body.Written().size())};
    Fields(out, header);
    out.Bytes(body.Written());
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

/// A file must start with a block header that can start one, as far as the file goes. The bytes that a short
/// file lacks are filled in so that they fail it only where any bytes in their place would.
FileResult CheckStart(std::string_view start) {
    FileResult result;
    ByteReader in(start, result);
    ReadMark(in);
    ByteWriter passing(result);
    passing.ByteOrder = in.ByteOrder;
    BlockHeader header{BlockScene, 0, std::numeric_limits<std::int32_t>::max()};
    Fields(passing, header);

    std::string bytes(in.Rest().substr(0, BlockHeaderSize));
    bytes += passing.Written().substr(bytes.size());
    ByteReader first(bytes, result);
    first.ByteOrder = in.ByteOrder;
    Fields(first, header);
    first.Require(header.CanStart(), "not a Plexara scene");
    return result;
}

LoadedRecords ReadBlocks(ByteReader in) {
    LoadedRecords contents;
    SizeCheck sizes;
    ReadMark(in);
    while (in.Rest().size() >= BlockHeaderSize) {
        BlockHeader header;
        Fields(in, header);
        if (!in.Holds(header.Length)) break;
        switch (header.Id) {
            case BlockScene: ReadBody(in, contents.Headers); break;
            case BlockObject: ReadBody(in, contents.Objects, sizes); break;
            case BlockMaterial: ReadBody(in, contents.Materials); break;
            default: std::printf("Unrecognized Block ID: %d\n", header.Id); in.Skip(header.Length);
        }
    }
    return contents;
}

/// Adds the file's materials, and returns the id in the scene for each id in the file.
std::map<int, int> AddMaterials(const LoadedRecords& contents, MaterialList& materials, NameCuts& cuts) {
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
        AddMaterial(materials, id, material, cuts);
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
    WriteBlock(out, BlockScene, HeaderRecord{"Plexara 1.03.1a", LocalTime(), manager->SceneNotes});
    SizeCheck sizes;
    for (int id : manager->GetIDS()) WriteBlock(out, BlockObject, TakeObject(*manager, id), sizes);
    for (const MaterialRecord& material : TakeMaterials(*materials)) WriteBlock(out, BlockMaterial, material);
    return result ? ReplaceFile(path, out.Written()) : result;
}

FileResult NURBS_IO::read(const std::string& path, Object_Manager* manager, MaterialList* materials) {
    std::string bytes;
    FileResult result = ReadWholeFile(path, bytes, CheckStart);
    LoadedRecords contents = ReadBlocks(ByteReader(bytes, result));

    if (!contents.Headers.empty()) manager->ReplaceNotes(contents.Headers.back().Notes);
    NameCuts cuts;
    const std::map<int, int> sceneIds = AddMaterials(contents, *materials, cuts);
    for (ObjectRecord& object : contents.Objects) {
        // An id that the file has no material for must not come to name one of the scene's.
        object.MaterialID = ValueOr(sceneIds, object.MaterialID, 0);
        AddObject(*manager, object, cuts);
    }
    cuts.Report(result);
    return result;
}
