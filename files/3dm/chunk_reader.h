// A cursor over the payload of one 3DM chunk, which finds the chunks nested in it.
#pragma once

#include "files/3dm/format.h"
#include "files/common/byte_stream.h"

inline constexpr const char* Damaged3dm = "the 3DM file is damaged";

class ChunkReader : public ByteReader {
public:
    std::uint32_t Type = 0;
    std::int64_t Value = 0;
    int FileVersion = 0;

    /// Reads the header of a file, and stands for all the rest of it.
    explicit ChunkReader(ByteReader file);

    /// Steps over the next chunk and returns a cursor over its payload.
    ChunkReader Next();
    /// The same for a chunk that has to be of this type.
    ChunkReader Next(ChunkType type);
    /// The same, but a chunk that claims more bytes than there are gets what there is, so that whole records
    /// can be saved from a table that is cut short.
    ChunkReader NextEvenIfCut();
    bool IsCut() const { return Cut; }

    /// Fails if the CRC is wrong. That covers the payload without its nested chunks, so where there are any,
    /// call it only after stepping over the last of them.
    void CheckCrc();

    /// Reads a layout version, and fails unless its major number is `major`.
    void RequireLayout(int major) { Require(MajorVersion(Read<std::uint8_t>()) == major, Damaged3dm); }
    int PeekMajorVersion() const { return MajorVersion(ByteReader(*this).Read<std::uint8_t>()); }
    /// Reads a count, and fails if that many items of at least `itemSize` bytes can't follow.
    int Count(std::size_t itemSize);
    /// Reads a UTF-16 text, keeping the low byte of each character.
    std::string Name();

private:
    bool WideValues = false;  ///< From version 5 on, the value of a chunk has 64 bits.
    bool Cut = false;
    std::string_view Payload;
    std::uint32_t StoredCrc = 0;
    std::uint32_t OwnCrc = 0;  ///< Of the payload's own bytes before OwnFrom.
    std::size_t OwnFrom = 0;   ///< Where the own bytes that OwnCrc lacks start, after the last nested chunk.
};
