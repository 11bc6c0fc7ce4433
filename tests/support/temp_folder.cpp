/*
 * Gives a test a uniquely named folder for its lifetime, and reads and writes whole files.
 */
#include "tests/support/temp_folder.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

TempFolder::TempFolder() {
    // mkdtemp replaces the X's in place, so afterwards this string holds the real name.
    std::string pattern = std::filesystem::temp_directory_path() / "plexara-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("can't make " + pattern);
    Root = std::filesystem::canonical(pattern);
}

TempFolder::~TempFolder() {
    // With an error code remove_all reports failure without throwing a filesystem error out of the
    // destructor.
    std::error_code ignored;
    std::filesystem::remove_all(Root, ignored);
}

std::string FileContents(const std::string& path) {
    std::ostringstream contents;
    contents << std::ifstream(path, std::ios::binary).rdbuf();
    return contents.str();
}

void WriteFile(const std::string& path, std::string_view contents) {
    if (!(std::ofstream(path, std::ios::binary) << contents)) throw std::runtime_error("can't write " + path);
}
