// No path leads out of the folder. Every file that these tests aim at is one of their own.
#include "tests/random_input/confinement.h"

#include <gtest/gtest.h>

#include "files/file_io.h"
#include "tests/shell/desk/desk.h"

namespace {

class ConfinementTest : public testing::Test, public Desk {
protected:
    TempFolder Other;

    ConfinementTest() {
        // The bait: TearDown checks after each test that it is unchanged and still alone in its
        // folder, so a stray new file is noticed as well.
        WriteFile(Other / "precious", "untouched");
        Scene.CreatePrimitive(PrimitiveSurface);
    }

    void TearDown() override {
        EXPECT_EQ(FileContents(Other / "precious"), "untouched");
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Other.Path()), {}), 1);
    }

    bool Saves(const std::string& path, FileType type = FileNative) {
        return bool(FileIO::SaveFile(path, &Scene, &Wm.Materials, type));
    }
};

TEST_F(ConfinementTest, OnlyFilesInTheFolderAreSavedAndLoaded) {
    // No Confinement lives yet, so even the test's own folder is closed.
    EXPECT_FALSE(Saves(Folder / "too early"));

    const Confinement confinement(Folder.Path());
    std::filesystem::create_symlink(Other.Path(), Folder / "to folder");
    // The parent of this link is the permitted folder, so only the check of the last part stops
    // it. The next link has no target, and writing through it would create one.
    std::filesystem::create_symlink(Other / "precious", Folder / "to file");
    std::filesystem::create_symlink(Other / "new", Folder / "to nothing");
    // Begins with the permitted folder's own path, so a comparison of prefixes would let it
    // through.
    const std::string roundabout = Folder.Path() / ".." / Other.Path().filename() / "precious";
    for (FileType type : {FileNative, File3DM, FileDXF}) {
        EXPECT_TRUE(Saves(Folder / "scene", type));
        for (const std::string& path : {Other / "precious", Other / "new", roundabout, Folder / "..",
                                        Folder / "to folder/new", Folder / "to file", Folder / "to nothing"})
            EXPECT_FALSE(Saves(path, type)) << path;
    }
    // The reason shows that the load was refused for its place, and not because the bait is no
    // scene.
    EXPECT_EQ(FileIO::OpenFile(Other / "precious", &Scene, &Wm.Materials, FileNative).Reason,
              "outside the test's folder");
}

TEST_F(ConfinementTest, TheSavePaneIsHeldToIt) {
    const Confinement confinement(Folder.Path());
    Key(SDLK_F2);
    Press("P");
    Click(Find("/").Middle());
    for (const auto& part : Other.Path().relative_path()) Type(part.string());  // the pane adds the slashes
    Type("precious");
    Key(SDLK_RETURN);
    // Unless the pane really aims at the bait, the refusal below means nothing.
    ASSERT_EQ(dynamic_cast<PTK_TextInput&>(*Find("/").Widget).FullText(), Other / "precious");
    Press("Save File");
    // The pane stays open when the save is refused.
    EXPECT_TRUE(Shows("Save File"));
}

}  // namespace
