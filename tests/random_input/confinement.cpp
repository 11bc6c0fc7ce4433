#include "tests/random_input/confinement.h"

#include "files/common/whole_file.h"
#include "files/file_io.h"
#include "tests/support/temp_folder.h"

using Producer = std::function<void(const ByteSink&)>;

FileResult RealRead(const std::string&, std::string&, StartCheck) asm("__real_" READ_WHOLE_FILE);
FileResult RealReplace(const std::string&, std::string_view) asm("__real_" REPLACE_FILE);
FileResult RealReplace(const std::string&, const Producer&) asm("__real_" REPLACE_FILE_IN_PIECES);
FileResult ConfinedRead(const std::string&, std::string&, StartCheck) asm("__wrap_" READ_WHOLE_FILE);
FileResult ConfinedReplace(const std::string&, std::string_view) asm("__wrap_" REPLACE_FILE);
FileResult ConfinedReplace(const std::string&, const Producer&) asm("__wrap_" REPLACE_FILE_IN_PIECES);

namespace {

constexpr const char* Refused = "outside the test's folder";

std::filesystem::path Allowed;
int SaveCount = 0;

// Compares folders by identity and not by text, so dots and links on the way are resolved. The
// last part must not be a link itself, as its parent would pass. With no folder set, the
// comparison fails and the answer is no.
bool IsInside(const std::filesystem::path& file) {
    std::error_code error;
    return std::filesystem::equivalent(file.parent_path(), Allowed, error) &&
           !std::filesystem::is_symlink(file, error);
}

FileResult ReplaceInside(const std::string& path, const auto& contents) {
    const FileResult result = IsInside(path) ? RealReplace(path, contents) : Failure(Refused);
    if (result) ++SaveCount;
    return result;
}

}  // namespace

FileResult ConfinedRead(const std::string& path, std::string& contents, StartCheck check) {
    return IsInside(path) ? RealRead(path, contents, check) : Failure(Refused);
}

FileResult ConfinedReplace(const std::string& path, std::string_view contents) {
    return ReplaceInside(path, contents);
}

FileResult ConfinedReplace(const std::string& path, const Producer& produce) {
    return ReplaceInside(path, produce);
}

Confinement::Confinement(const std::filesystem::path& folder) { Allowed = folder; }

// Clears the folder for everyone, so only one Confinement may live at a time.
Confinement::~Confinement() { Allowed.clear(); }

int Confinement::Saves() { return SaveCount; }

bool Confinement::Holds() {
    const TempFolder other;
    MaterialList materials;
    Object_Manager scene(&materials);
    scene.CreatePrimitive(PrimitiveSurface);
    // The reason must be the one given here, as a save that failed for some other cause would
    // prove nothing.
    for (FileType type : {FileNative, File3DM, FileDXF})
        if (FileIO::SaveFile(other / "scene", &scene, &materials, type).Reason != Refused) return false;
    return std::filesystem::is_empty(other.Path());
}
