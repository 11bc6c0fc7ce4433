// The libFuzzer target for the 3DM reader.
#include <cstring>

#include "files/3dm/format.h"
#include "tests/fuzz/exercise.h"

namespace {

/// Makes the checksums right again, so that a mutation gets past them to the code behind.
std::string Resealed(std::string file) {
    const std::size_t tensOfVersion = Signature3dm.size() + VersionWidth3dm - 2;
    if (file.size() <= tensOfVersion) return file;
    const std::size_t headerSize = file[tensOfVersion] == ' ' ? 8 : 12;

    // Backwards, so that a chunk is sealed after those inside it.
    for (std::size_t at = file.size() - headerSize; at > tensOfVersion; --at) {
        std::uint32_t type, length, crc;
        std::memcpy(&type, &file[at], sizeof type);
        if (type != ChunkClassId && type != ChunkClassData && type != ChunkAttributes) continue;
        std::memcpy(&length, &file[at + sizeof type], sizeof length);
        const std::size_t payload = at + headerSize;
        if (length < sizeof crc || length > file.size() - payload) continue;
        crc = Crc({&file[payload], length - sizeof crc});
        std::memcpy(&file[payload + length - sizeof crc], &crc, sizeof crc);
    }
    return file;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    Exercise(Resealed({data, size}), File3DM);
    return 0;
}
