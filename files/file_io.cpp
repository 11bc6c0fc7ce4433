/*
 * Sends each load and save to the code for its file type, and passes folder requests on to the
 * file system object. A load is bracketed by two snapshots of the scene's contents, so that a
 * failure can also tell the user what was added before it.
 */
#include "files/file_io.h"

#include <vector>

#include "files/3dm/on_io.h"
#include "files/dxf_io.h"
#include "files/nurbs_io.h"
#include "files/unix_file_system.h"
#include "platform/format.h"

namespace {

constexpr const char* UnknownType = "unknown file type";

FileResult Read(const std::string& path, Object_Manager* manager, MaterialList* materials, FileType type) {
    switch (type) {
        case FileNative: return NURBS_IO::read(path, manager, materials);
        case File3DM: return ON_IO::read(path, manager, materials);
        case FileDXF: return DXF_IO::readasc(path, manager, materials);
    }
    // Reached only by a value that is none of the cases above.
    return Failure(UnknownType);
}

/// What a scene holds that a load can add to.
struct Contents {
    int Objects = 0, Materials = 0;
    std::string Notes;

    Contents(const Object_Manager& scene, const MaterialList& materials)
        : Objects(scene.ObjNum()), Notes(scene.SceneNotes) {
        // Counts by walking the list from its head; the id is just the walk's cursor.
        for (int id = 0, more = materials.GetHead(id); more; more = materials.GetNext(id)) ++Materials;
    }
};

std::string Counted(int count, const char* noun) {
    return Format("%d %s%s", count, noun, count == 1 ? "" : "s");
}

/// Such as "2 objects, 1 material and the notes"; empty if the scene has gained nothing.
std::string Gained(const Contents& before, const Contents& after) {
    // Only growth is reported for objects and materials, while any change to the notes counts.
    std::vector<std::string> parts;
    if (after.Objects > before.Objects) parts.push_back(Counted(after.Objects - before.Objects, "object"));
    if (after.Materials > before.Materials)
        parts.push_back(Counted(after.Materials - before.Materials, "material"));
    if (after.Notes != before.Notes) parts.push_back("the notes");

    std::string text;
    // The separator goes before each part but the first: of three parts, the second gets a comma
    // and the last "and"; of two, the second gets "and".
    for (std::size_t k = 0; k < parts.size(); ++k)
        text += (k == 0 ? "" : k + 1 == parts.size() ? " and " : ", ") + parts[k];
    return text;
}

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
    // A reader keeps what it has read whole before a failure, so the reason says what that was.
    const Contents before(*manager, *materials);
    const FileResult result = Read(path, manager, materials, type);
    // The second snapshot is taken only after a failure, once Read has returned.
    const std::string gained = result ? "" : Gained(before, Contents(*manager, *materials));
    // Success passes through with its note, and so does a failure that added nothing. Otherwise
    // the reason is extended, as in "only 2 objects and the notes came in: the file is cut short
    // or damaged".
    return gained.empty() ? result : Failure("only " + gained + " came in: " + result.Reason);
}

std::string FileIO::GetCwd() { return UnixFileSystem::GetCwd(); }

bool FileIO::UpdatePath(const std::string& directory) { return FileSystem.SetPath(directory); }

std::optional<std::string> FileIO::DirectoryListing() {
    // Each call gives one name, and an empty optional ends the listing. Next has to succeed before
    // the name is asked for.
    if (!FileSystem.Next()) return std::nullopt;
    return FileSystem.GetFileName();
}
