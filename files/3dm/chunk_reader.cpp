/*
 * Walks the chunk tree of a 3DM file. The constructor checks the header and settles the version,
 * which decides how wide chunk values are; each step then cuts the next nested chunk out as a
 * cursor of its own, which inherits both, and moves past it. The bytes between nested chunks are
 * added to a running CRC on the way, so the final check has only the tail left to add.
 */
#include "files/3dm/chunk_reader.h"

#include <cstdlib>

#include "platform/format.h"

ChunkReader::ChunkReader(ByteReader file) : ByteReader(file) {
    constexpr int OldestVersion = 2, NewestVersion = 8;
    constexpr int FirstWideNumber = 50;  // Files with wide values give ten times their version.

    if (!Require(Rest().starts_with(Signature3dm), "not a 3DM file")) return;
    Skip(Signature3dm.size());
    const int number = std::atoi(std::string(Bytes(VersionWidth3dm)).c_str());
    WideValues = number >= FirstWideNumber;
    // A field of 4 means version 4 with 32-bit chunk values, 60 means version 6 with 64-bit ones.
    FileVersion = WideValues ? number / 10 : number;
    Require(FileVersion >= OldestVersion && FileVersion <= NewestVersion,
            Format("3DM version %d can't be read, only %d to %d", FileVersion, OldestVersion, NewestVersion));
    Payload = Rest();
}

ChunkReader ChunkReader::Next() {
    const ChunkReader chunk = NextEvenIfCut();
    Require(!chunk.Cut, CutShort);
    return chunk;
}

ChunkReader ChunkReader::Next(ChunkType type) {
    const ChunkReader chunk = Next();
    Require(chunk.Type == type, Damaged3dm);
    return chunk;
}

ChunkReader ChunkReader::NextEvenIfCut() {
    // The bytes since the last nested chunk are our own and count in our CRC, and this chunk's bytes do not.
    const std::size_t position = Payload.size() - Rest().size();
    OwnCrc = Crc(Payload.substr(OwnFrom, position - OwnFrom), OwnCrc);

    ChunkReader chunk = *this;
    chunk.Type = Read<std::uint32_t>();
    chunk.Value = WideValues ? Read<std::int64_t>() : Read<std::uint32_t>();

    const bool isLong = !(chunk.Type & ChunkIsShort);
    const std::int64_t crcSize = isLong && (chunk.Type & ChunkHasCrc) ? sizeof StoredCrc : 0;
    const std::int64_t length = isLong ? chunk.Value : 0;
    if (!Require(length >= crcSize, Damaged3dm)) return chunk;

    chunk.Cut = length > std::ssize(Rest());
    // A cut chunk gets all that is left, with no CRC taken off, since its end is lost.
    static_cast<ByteReader&>(chunk) = Part(chunk.Cut ? std::ssize(Rest()) : length - crcSize);
    chunk.Payload = chunk.Rest();
    chunk.OwnCrc = 0;
    chunk.OwnFrom = 0;
    if (crcSize > 0) Fields(chunk.StoredCrc);
    // Set after the nested CRC is read, so that those 4 bytes don't count as our own.
    OwnFrom = Payload.size() - Rest().size();
    return chunk;
}

void ChunkReader::CheckCrc() {
    // Whatever is still to come is our own too.
    Require(Crc(Payload.substr(OwnFrom), OwnCrc) == StoredCrc, "the 3DM file has a wrong checksum");
}

int ChunkReader::Count(std::size_t itemSize) {
    const auto count = Read<std::int32_t>();
    return Holds(count, itemSize) ? count : 0;
}

std::string ChunkReader::Name() {
    constexpr std::int64_t UnitSize = sizeof(char16_t);
    // Part moves past the whole text at once, so stopping at the terminator below can't leave the
    // cursor in the middle of it.
    ByteReader units = Part(Count(UnitSize) * UnitSize);
    std::string name;
    while (!units.Rest().empty()) {
        const auto lowByte = static_cast<char>(units.Read<char16_t>());
        if (lowByte == '\0') break;
        name += lowByte;
    }
    return name;
}
