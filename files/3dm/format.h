// The codes of the 3DM format that we read or write.
//
// A file is a header and a tree of chunks. A chunk is a type code and a value: the content itself if the
// chunk is short, or else the length of a payload that mixes plain fields with further chunks.
#pragma once

#include <zlib.h>

#include <array>
#include <cstdint>
#include <string_view>

/// The header is this text and the version, right-aligned in a field of blanks.
inline constexpr std::string_view Signature3dm = "3D Geometry File Format ";
inline constexpr int VersionWidth3dm = 8;

enum ChunkType : std::uint32_t {
    ChunkIsShort = 0x80000000,
    ChunkHasCrc =
        0x00008000,  ///< If it is long, it ends in the CRC of its payload without the nested chunks.

    ChunkComment = 0x00000001,
    ChunkEndMark = 0x00007FFF,

    ChunkMaterialTable = 0x10000010,
    ChunkLayerTable = 0x10000011,
    ChunkLightTable = 0x10000012,
    ChunkObjectTable = 0x10000013,
    ChunkPropertiesTable = 0x10000014,
    ChunkSettingsTable = 0x10000015,
    ChunkBitmapTable = 0x10000016,
    ChunkUserTable = 0x10000017,
    ChunkGroupTable = 0x10000018,
    ChunkFontTable = 0x10000019,
    ChunkDimensionStyleTable = 0x10000020,
    ChunkBlockTable = 0x10000021,
    ChunkHatchPatternTable = 0x10000022,
    ChunkLinetypeTable = 0x10000023,
    ChunkTextureMappingTable = 0x10000025,
    ChunkHistoryTable = 0x10000026,
    ChunkEndOfTable = 0xFFFFFFFF,

    ChunkLibraryVersion = 0xA0000026,
    ChunkRevisionHistory = 0x20008021,
    ChunkNotes = 0x20008022,
    ChunkApplication = 0x20008024,

    ChunkMaterialRecord = 0x20008040,
    ChunkLayerRecord = 0x20008050,
    ChunkObjectRecord = 0x20008070,
    ChunkObjectType = 0x82000071,
    ChunkAttributes = 0x02008072,
    ChunkEndOfObject = 0x8200007F,

    ChunkClass = 0x00027FFA,
    ChunkClassId = 0x0002FFFB,
    ChunkClassData = 0x0002FFFC,
    ChunkEndOfClass = 0x80027FFF,
    ChunkAnonymous = 0x40008000,
};

/// Continues the CRC `crc` over `bytes`.
inline std::uint32_t Crc(std::string_view bytes, std::uint32_t crc = 0) {
    return bytes.empty() ? crc : crc32_z(crc, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size());
}

/// Most payloads start with the version of their layout, major and minor in the halves of a byte.
inline constexpr std::uint8_t Layout1_0 = 0x10;
constexpr int MajorVersion(std::uint8_t layout) { return layout >> 4; }
constexpr int MinorVersion(std::uint8_t layout) { return layout & 0xF; }

/// The place of a table among those that the format has, in the order in which they stand in a file, or -1
/// for any other code.
int TablePlace(std::uint32_t type);

inline constexpr int UuidSize = 16;

struct Uuid {
    std::uint32_t First = 0;
    std::array<std::uint16_t, 2> Middle{};
    std::array<std::uint8_t, 8> Last{};

    bool operator==(const Uuid&) const = default;
};

void UuidFields(auto& stream, auto& id) { stream.Fields(id.First, id.Middle, id.Last); }

/// The all-zero id stands for no object at all.
enum Class3dm {
    ClassOther,
    ClassNone,
    ClassCurve,
    ClassSurface,
    ClassPolyCurve,
    ClassBrep,
    ClassMaterial,
    ClassLayer
};

/// A class has had several ids over the years, and files of every version use the old ones.
Class3dm ClassOf(const Uuid& id);
/// The id to write.
Uuid IdOf(Class3dm kind);
