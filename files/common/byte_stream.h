// The cursor that every reader takes its bytes through, and the writer that builds them.
//
// Neither stops its caller: the first failure is noted, and from then on a reader gives zeros and has nothing
// left. The operations that both have mirror each other, so that one function template can describe a record
// for loading and for saving.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/math/point3d.h"
#include "files/common/file_result.h"

inline constexpr const char* CutShort = "the file is cut short or damaged";

class ByteStream {
public:
    /// Notes `reason` as the failure if `condition` is false. True if nothing has failed so far.
    bool Require(bool condition, std::string_view reason);
    bool Require(const FileResult& check) { return Require(bool(check), check.Reason); }
    bool Good() const { return bool(*Result); }

    std::endian ByteOrder = std::endian::little;

protected:
    explicit ByteStream(FileResult& result) : Result(&result) {}

    /// A field is a number, a point, or a container of fields.
    template <class Field, class Visit>
    static void ForEachNumber(Field& field, const Visit& visit) {
        if constexpr (std::is_arithmetic_v<Field>) {
            visit(field);
        } else if constexpr (std::is_convertible_v<Field, Point3d>) {
            for (auto* coordinate : {&field.x, &field.y, &field.z}) visit(*coordinate);
        } else {
            for (auto& element : field) ForEachNumber(element, visit);
        }
    }

    /// From the host's byte order to the file's, or back.
    template <std::size_t Size>
    std::array<char, Size> Reordered(std::array<char, Size> bytes) const {
        if (ByteOrder != std::endian::native) std::reverse(bytes.begin(), bytes.end());
        return bytes;
    }

private:
    FileResult* Result;
};

class ByteReader : public ByteStream {
public:
    ByteReader(std::string_view bytes, FileResult& result) : ByteStream(result), Unread(bytes) {}

    std::string_view Rest() const { return Good() ? Unread : std::string_view(); }
    /// Fails unless `count` items of `itemSize` bytes are left.
    bool Holds(std::int64_t count, std::size_t itemSize = 1);

    std::string_view Bytes(std::int64_t size);
    void Skip(std::int64_t size) { Bytes(size); }
    /// A cursor that can't leave the next `size` bytes, and whose failure is this one's too.
    ByteReader Part(std::int64_t size);

    template <class Number>
    Number Read() {
        std::array<char, sizeof(Number)> bytes{};
        Bytes(bytes.size()).copy(bytes.data(), bytes.size());
        if constexpr (std::is_same_v<Number, bool>) {
            return bytes[0] != 0;
        } else {
            return std::bit_cast<Number>(Reordered(bytes));
        }
    }

    template <class... Field>
    void Fields(Field&... fields) {
        (ForEachNumber(fields, [this]<class Number>(Number& number) { number = this->Read<Number>(); }), ...);
    }

    /// A text in a field of `width` bytes. It ends at a zero or else with the field.
    void Text(std::string& text, std::int64_t width);

    /// Makes room for the `count` items that come next, but only if the file has the bytes for them.
    template <class Item>
    void Expect(std::vector<Item>& items, std::int64_t count, std::size_t itemSize = sizeof(Item)) {
        items.resize(Holds(count, itemSize) ? count : 0);
    }

private:
    std::string_view Unread;
};

class ByteWriter : public ByteStream {
public:
    explicit ByteWriter(FileResult& result) : ByteStream(result) {}

    std::string_view Written() const { return Buffer; }
    /// An empty writer, in the same byte order, whose failure is this one's too.
    ByteWriter Part() const { return ByteWriter(static_cast<const ByteStream&>(*this)); }

    void Bytes(std::string_view bytes) { Buffer += bytes; }
    /// Writes zeros.
    void Skip(std::size_t size) { Buffer.append(size, '\0'); }

    template <class... Field>
    void Fields(const Field&... fields) {
        (ForEachNumber(fields, [this](auto number) { Bytes({Encoded(number).data(), sizeof number}); }), ...);
    }

    /// Cuts the text to leave room for a zero, and fills the field with zeros.
    void Text(std::string_view text, std::size_t width);

    template <class Item>
    void Expect(const std::vector<Item>&, std::int64_t, std::size_t = 0) {}

    /// Writes whatever `body` does, preceded by its length as a 32-bit integer.
    template <class Body>
    void WithLength(const Body& body) {
        const std::size_t field = Buffer.size();
        Skip(sizeof(std::int32_t));
        const std::size_t start = Buffer.size();
        body();
        const auto length = Encoded(static_cast<std::int32_t>(Buffer.size() - start));
        Buffer.replace(field, length.size(), length.data(), length.size());
    }

private:
    explicit ByteWriter(const ByteStream& stream) : ByteStream(stream) {}

    template <class Number>
    std::array<char, sizeof(Number)> Encoded(Number number) const {
        return Reordered(std::bit_cast<std::array<char, sizeof(Number)>>(number));
    }

    std::string Buffer;
};
