// The one way in to scene files and directory listings for the rest of the program.
#pragma once

#include <optional>
#include <string>

#include "core/scene/object_manager.h"
#include "files/common/file_result.h"

enum FileType : unsigned char { FileNative = 0, File3DM = 1, FileDXF = 3 };

class FileIO {
public:
    /// If it fails, whatever was at `path` is still there. If it succeeds, its note says what the file lost.
    static FileResult SaveFile(const std::string& path, Object_Manager* manager, MaterialList* materials,
                               FileType type);
    /// Adds to the scene. If it fails, what was read whole before the failure stays, and the reason says what
    /// that is.
    static FileResult OpenFile(const std::string& path, Object_Manager* manager, MaterialList* materials,
                               FileType type);

    /// The working directory; "/" if it can't be determined.
    static std::string GetCwd();
    /// Starts a listing of `directory`. If that can't be opened, starts the previous listing again.
    static bool UpdatePath(const std::string& directory);
    /// The next name of the listing, unsorted and with "." and ".."; nothing at the end.
    static std::optional<std::string> DirectoryListing();
};
