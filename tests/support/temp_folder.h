// A folder of a test's own, removed with everything in it when the test ends.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return Root; }
    /// The full path of an entry.
    std::string operator/(std::string_view name) const { return Root / name; }

private:
    std::filesystem::path Root;
};

/// Empty if the file can't be read.
std::string FileContents(const std::string& path);
void WriteFile(const std::string& path, std::string_view contents);
