/*
 * Takes bytes off the front of a view only after a length check, and handles text in fixed-width
 * fields for both cursors.
 */
#include "files/common/byte_stream.h"

bool ByteStream::Require(bool condition, std::string_view reason) {
    if (!condition && Good()) Result->Reason = reason;
    return Good();
}

bool ByteReader::Holds(std::int64_t count, std::size_t itemSize) {
    // Dividing can't overflow as count times size could: with 10 bytes left, items of 4 allow a
    // count of 2.
    return Require(count >= 0 && static_cast<std::uint64_t>(count) <= Unread.size() / itemSize, CutShort);
}

std::string_view ByteReader::Bytes(std::int64_t size) {
    if (!Holds(size)) return {};
    const std::string_view bytes = Unread.substr(0, size);
    Unread.remove_prefix(size);
    return bytes;
}

ByteReader ByteReader::Part(std::int64_t size) {
    // The copy shares the failure result and keeps the byte order, while Bytes moves this cursor
    // past the part.
    ByteReader part = *this;
    part.Unread = Bytes(size);
    return part;
}

void ByteReader::Text(std::string& text, std::int64_t width) {
    const std::string_view field = Bytes(width);
    text = field.substr(0, field.find('\0'));
}

void ByteWriter::Text(std::string_view text, std::size_t width) {
    const std::string_view kept = text.substr(0, width - 1);
    Bytes(kept);
    Skip(width - kept.size());
}
