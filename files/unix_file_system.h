// The one directory stream that the program keeps open, for the file manager's listing.
#pragma once

#include <dirent.h>

#include <memory>
#include <string>

class UnixFileSystem {
public:
    /// The listing directory as last set, ending in "/". While it is empty, the root is listed.
    std::string Path;

    UnixFileSystem() { Open(Path); }

    /// Starts listing `directory`, or else the previous directory again.
    bool SetPath(std::string directory);
    /// Moves to the next entry; false if there is none.
    bool Next();
    /// The name of the entry that Next has found.
    const char* GetFileName() const { return Entry->d_name; }

    static std::string GetCwd();

private:
    struct CloseDirectory {
        void operator()(DIR* stream) const { closedir(stream); }
    };

    bool Open(const std::string& directory);

    std::unique_ptr<DIR, CloseDirectory> Stream;
    const dirent* Entry = nullptr;
};

extern UnixFileSystem FileSystem;
