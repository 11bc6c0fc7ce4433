/*
 * Lists one directory at a time through a stream that each opening replaces; if that fails, no
 * stream is left and Next finds nothing.
 */
#include "files/unix_file_system.h"

#include <filesystem>

UnixFileSystem FileSystem;

bool UnixFileSystem::SetPath(std::string directory) {
    if (!directory.ends_with('/')) directory += '/';
    if (!Open(directory)) {
        // Path is not yet changed, so this starts the previous listing from its beginning.
        Open(Path);
        return false;
    }
    Path = directory;
    return true;
}

bool UnixFileSystem::Next() {
    Entry = Stream ? readdir(Stream.get()) : nullptr;
    return Entry != nullptr;
}

std::string UnixFileSystem::GetCwd() {
    std::error_code error;
    const std::string directory = std::filesystem::current_path(error);
    return error ? "/" : directory;
}

bool UnixFileSystem::Open(const std::string& directory) {
    Stream.reset(opendir(directory.empty() ? "/" : directory.c_str()));
    return Stream != nullptr;
}
