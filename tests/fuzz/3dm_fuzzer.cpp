// The libFuzzer target for the 3DM reader.
#include <cstring>
#include <tuple>

#include "files/3dm/format.h"
#include "tests/fuzz/exercise.h"

namespace {

/// What a payload holds, as far as the checksums that the reader checks go: nothing to seal, fields alone,
/// chunks alone, or fields mixed with classes, anonymous chunks or both.
enum class Payload { Opaque, Flat, Chunks, Classes, Anonymous, Mixed };

Payload PayloadOf(std::uint32_t type) {
    if ((type & 0xFFFFFF00) == 0x10000000) return Payload::Chunks;  // a table
    switch (type) {
        case ChunkMaterialRecord:
        case ChunkObjectRecord:
        case ChunkClass: return Payload::Chunks;
        case ChunkClassId: return Payload::Flat;
        case ChunkAttributes: return Payload::Anonymous;
        case ChunkAnonymous: return Payload::Mixed;
        default: return Payload::Opaque;
    }
}

/// NURBS and the oldest materials nest nothing; poly-curves and old B-reps nest classes, and the others
/// anonymous chunks.
Payload DataOf(Class3dm kind, char layout) {
    switch (kind) {
        case ClassCurve:
        case ClassSurface: return Payload::Flat;
        case ClassPolyCurve: return Payload::Classes;
        case ClassBrep: return MajorVersion(layout) == 2 ? Payload::Classes : Payload::Anonymous;
        case ClassMaterial: return MajorVersion(layout) == 1 ? Payload::Flat : Payload::Anonymous;
        default: return Payload::Opaque;
    }
}

bool MayNest(Payload payload, std::uint32_t type) {
    switch (payload) {
        case Payload::Chunks: return true;
        case Payload::Classes: return type == ChunkClass;
        case Payload::Anonymous: return type == ChunkAnonymous;
        case Payload::Mixed: return type == ChunkClass || type == ChunkAnonymous;
        default: return false;
    }
}

/// Makes the checksums of the chunks in `file` from `begin` to `end` right again, those inside a chunk before
/// the chunk itself, and returns the CRC of the bytes between the chunks. A payload of chunks alone is
/// walked; in one that mixes them with other fields, only the layout says where they are, so this guesses
/// that a type that may be nested there, with a length that fits, starts one.
std::uint32_t Seal(std::string& file, std::size_t begin, std::size_t end, Payload payload,
                   std::size_t valueSize, int depth) {
    constexpr int MaxDepth = 100;
    const std::size_t headerSize = sizeof(std::uint32_t) + valueSize;
    std::uint32_t crc = 0;
    std::size_t own = begin;
    Class3dm kind = ClassOther;
    for (std::size_t at = begin; payload >= Payload::Chunks && at + headerSize <= end;) {
        std::uint32_t type;
        std::uint64_t length = 0;
        std::memcpy(&type, &file[at], sizeof type);
        std::memcpy(&length, &file[at + sizeof type], valueSize);
        if (type & ChunkIsShort) length = 0;
        const std::size_t start = at + headerSize;
        if (length > end - start || !MayNest(payload, type)) {
            if (payload == Payload::Chunks) break;
            ++at;
            continue;
        }
        crc = Crc({&file[own], at - own}, crc);
        Payload inner = (type & ChunkIsShort) || depth == MaxDepth ? Payload::Opaque : PayloadOf(type);
        if (type == ChunkClassId && length >= UuidSize) {
            Uuid id;
            std::memcpy(&id.First, &file[start], sizeof id.First);
            std::memcpy(id.Middle.data(), &file[start + 4], sizeof id.Middle);
            std::memcpy(id.Last.data(), &file[start + 8], sizeof id.Last);
            kind = ClassOf(id);
        }
        if (type == ChunkClassData && length > 0 && depth < MaxDepth) inner = DataOf(kind, file[start]);
        const std::size_t crcSize = length >= sizeof crc && (type & ChunkHasCrc) ? sizeof crc : 0;
        const std::uint32_t sealed = Seal(file, start, start + length - crcSize, inner, valueSize, depth + 1);
        if (crcSize > 0 && inner != Payload::Opaque)
            std::memcpy(&file[start + length - crcSize], &sealed, crcSize);
        at = own = start + length;
    }
    return Crc({&file[own], end - own}, crc);
}

/// Makes the checksums right again, so that a mutation gets past them to the code behind.
std::string Resealed(std::string file) {
    const std::size_t headerSize = Signature3dm.size() + VersionWidth3dm, tensOfVersion = headerSize - 2;
    if (file.size() < headerSize) return file;
    const std::size_t valueSize = file[tensOfVersion] == ' ' ? 4 : 8;
    std::ignore = Seal(file, headerSize, file.size(), Payload::Chunks, valueSize, 0);
    return file;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    Exercise(Resealed({data, size}), File3DM);
    return 0;
}
