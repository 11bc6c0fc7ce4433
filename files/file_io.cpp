#include "files/file_io.h"

#include "files/3dm/on_io.h"
#include "files/dxf_io.h"
#include "files/nurbs_io.h"
#include "files/unix_file_system.h"

namespace {

constexpr const char* UnknownType = "unknown file type";

}  // namespace

FileResult FileIO::SaveFile(const std::string& path, Object_Manager* manager, MaterialList* materials,
                            FileType type) {
    switch (type) {
        case FileNative: return NURBS_IO::write(path, manager, materials);
        case File3DM: return ON_IO::write(path, manager, materials);
        case FileDXF: return DXF_IO::writeasc(path, manager, materials);
    }
    return Failure(UnknownType);
}

FileResult FileIO::OpenFile(const std::string& path, Object_Manager* manager, MaterialList* materials,
                            FileType type) {
    switch (type) {
        case FileNative: return NURBS_IO::read(path, manager, materials);
        case File3DM: return ON_IO::read(path, manager, materials);
        case FileDXF: return DXF_IO::readasc(path, manager, materials);
    }
    return Failure(UnknownType);
}

std::string FileIO::GetCwd() { return UnixFileSystem::GetCwd(); }

bool FileIO::UpdatePath(const std::string& directory) { return FileSystem.SetPath(directory); }

std::optional<std::string> FileIO::DirectoryListing() {
    if (!FileSystem.Next()) return std::nullopt;
    return FileSystem.GetFileName();
}
