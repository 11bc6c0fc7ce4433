/*
 * Drives the file manager and notes panes with simulated keys and clicks, then checks the result
 * in the scene, the files on disk, the text of the widgets and sometimes the pixels of a
 * screenshot. Two fixtures share the scene, the window manager and a working folder with the base
 * fixture, and add helpers that open a pane under the pointer, edit its field and press its
 * buttons. Many tests turn on the order of input: a field is pressed before text goes to it, and
 * Return or Escape ends the editing before the next key is meant as a command. Others check how
 * long unsaved text lives after its pane is gone, and what makes it lapse.
 */
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <tuple>

#include "files/3dm/archive.h"
#include "platform/format.h"
#include "shell/panes/file_manager.h"
#include "tests/shell/shell_fixture.h"

using testing::StartsWith;

namespace {

/// Keys whose characters the font can't show: an e with an accent, a control character, and a Cyrillic letter
/// whose low byte is a slash.
void TypeWhatTheFontLacks(Desk& desk) {
    desk.Key(SDLK_WORLD_73, KMOD_NONE, 0xE9);
    desk.Key(SDLK_TAB, KMOD_NONE, '\t');
    // Narrowed to one byte, 0x42F becomes 0x2F, a slash. In a path that would split the name in
    // two, so this key catches code that drops the high byte before asking whether the font has
    // the character.
    desk.Key(SDLK_UNKNOWN, KMOD_NONE, 0x42F);
}

}  // namespace

class Notes : public ShellTest {
protected:
    // Reads the first text area on view. With no notes pane open, at(0) throws, so a test that
    // needs to know whether the pane is there checks Panes first.
    std::string Shown() { return dynamic_cast<PTK_TextArea&>(*Widgets(WidgetTextArea).at(0).Widget).Text(); }

    /// Loads a file of the working directory through a file manager in place of the pane at `from`.
    void Load(Spot from, std::string_view name, const char* format) {
        KeyAt(from, SDLK_F1);
        Press(format);
        Press("/");
        Type(name);
        // Return ends the editing of the path before the button is pressed. FileManager::Transfer
        // leaves this out, so both ways of reaching the button are exercised.
        Key(SDLK_RETURN);
        Press("Load File");
    }
};

class FileManager : public ShellTest {
protected:
    PWM_FileManager& Files() { return Pane<PWM_FileManager>(PaneFileManager); }
    // The text includes the leading slash, which the pane's Path doesn't hold: an empty Path is
    // shown as "/". Expected values are therefore absolute paths such as Folder / "a".
    std::string Shown() { return Files().Input->FullText(); }

    /// Adds to the path, and leaves the input as it is being edited.
    void Append(std::string_view text, int which = 0) {
        // Pressing the field starts its editing with the present path kept, so the text lands
        // after the folder that is already there. With several file managers open, `which` picks
        // one, counted in the order they were opened.
        Press("/", which);
        Type(text);
    }
    /// Opens the pane with F1 or F2 over the view, and loads or saves `name` there in `format`.
    void Transfer(SDLKey key, const char* format, std::string_view name) {
        KeyAt(InView, key);
        Press(format);
        Append(name);
        Press(key == SDLK_F1 ? "Load File" : "Save File");
    }
    void ClickRow(int row) {
        const Rect list = Widgets(WidgetList).at(0).Box;
        // Rows are 18 pixels high and the middle of the first lies 14 below the top of the list,
        // so row 3 is clicked at 14 + 54 = 68. The row is counted from the top of what is on view,
        // not from the start of a scrolled list.
        Click({list.X + 30, list.Y + 14 + 18 * row});
    }
    /// The row of the first name after ".", ".." and the font.
    static constexpr int FirstName = 3;
};

// A round trip: the torus is written in three formats, and the two that can be loaded are read
// back by clicking their names.
TEST_F(FileManager, SavesInEachFormatAndLoadsWhatIsClicked) {
    Add(PrimitiveTorus, {1, 2, 3});
    const std::array<std::string, 3> formats[] = {
        {"nurbs", "a", "\x01"}, {"3dm", "b", "3D Geometry"}, {"DXF", "c", "0\nSECTION"}};
    for (const auto& [button, name, start] : formats) {
        KeyAt(InView, SDLK_F2);
        Press(button);
        Append(name);
        Press("Save File");
        EXPECT_THAT(FileContents(Folder / name), StartsWith(start));
        EXPECT_TRUE(Panes(PaneFileManager).empty());
        EXPECT_FALSE(Wm.Captured);
    }

    for (int file : {0, 1}) {
        KeyAt(InView, SDLK_F1);
        // DXF can be saved but not loaded, so the pane opened with F1 has no button for it. That
        // is why the loop covers only the first two formats.
        EXPECT_FALSE(Shows("DXF"));
        ClickRow(FirstName + file);
        EXPECT_EQ(Shown(), Folder / formats[file][1]);
        Press(formats[file][0]);
        Press("Load File");
        // Loading adds to the scene instead of replacing it: the torus made at the start and one
        // from "a" make 2, and "b" makes 3.
        ASSERT_EQ(Scene.ObjNum(), 2 + file);
        EXPECT_THAT(Scene.GetCOR(Scene.GetIDS().front()), IsNear(Point3d{1, 2, 3}, 1e-6));
    }
}

TEST_F(FileManager, BrowsesByClickingTypingAndScrolling) {
    // Two digits in each name keep the order by name the same as the order by number, which makes
    // d49 the last row.
    for (int k = 10; k < 50; ++k) std::filesystem::create_directory(Folder / Format("d%d", k));
    KeyAt(InView, SDLK_F1);
    const ShownWidget bar = Widgets(WidgetScrollBar).at(0);
    Drag({bar.Middle().X, bar.Box.Y + 30}, {bar.Middle().X, bar.Box.Bottom()});
    // The list has 43 entries: ".", "..", the font and 40 folders. Scrolled to the end, the row
    // clicked here, the twelfth on view, is the last of them.
    ClickRow(11);
    EXPECT_EQ(Shown(), Folder / "d49/");

    ClickRow(1);  // ".."
    EXPECT_EQ(Shown(), Folder / "");

    Append("d17");
    // The typed name is that of an existing folder, so the pane adds the slash itself.
    EXPECT_EQ(Shown(), Folder / "d17/");
    Press("P");
    EXPECT_EQ(Shown(), "/");
    Press("Load File");
    EXPECT_TRUE(Panes(PaneFileManager).empty()) << "a directory only closes the pane";
}

TEST_F(FileManager, DeletingNeverPutsCharactersBack) {
    std::filesystem::create_directory(Folder / "ship");
    KeyAt(InView, SDLK_F2);
    Append("ship");
    // "ship" is a folder, so a slash was added after it and this takes that slash away. Pressing
    // Shift alone must not bring it back, or the 2 would end up inside the folder instead of in
    // its name.
    Key(SDLK_BACKSPACE);
    Key(SDLK_LSHIFT);
    Type("2");
    EXPECT_EQ(Shown(), Folder / "ship2");
    // One backspace fewer than there are characters, since the leading slash can't be deleted. On
    // the way the path shortens to the names of folders that exist, and none of them may get its
    // slash back.
    for (auto left = Shown().size(); left > 1; --left) Key(SDLK_BACKSPACE);
    EXPECT_EQ(Shown(), "/");
    EXPECT_EQ(Files().Path, "");
    // The whole absolute path is typed after the "/" that is still shown. Its first slash, and the
    // one after "ship", must merge with those already in the field and not double them.
    Type(Folder / "ship/hull");
    EXPECT_EQ(Shown(), Folder / "ship/hull") << "a typed slash stands for the one that was added";
}

TEST_F(FileManager, ThePathTakesOnlyWhatTheFontDraws) {
    KeyAt(InView, SDLK_F2);
    Append("v");
    TypeWhatTheFontLacks(*this);
    Type("ase");
    Press("Save File");
    // Had a key been replaced by some other character, or the last one cut to a slash, the file
    // would have another name or the save would fail.
    EXPECT_TRUE(std::filesystem::exists(Folder / "vase"));
}

TEST_F(FileManager, SavingToAFolderStaysOpenAndSaysWhy) {
    for (const char* format : {"nurbs", "3dm"}) {
        KeyAt(InView, SDLK_F2);
        Press(format);
        for (bool slash : {true, false}) {
            // The first round saves to the folder with its trailing slash. The second enters the
            // field without adding anything and deletes the slash, so that the same folder looks
            // like the name of a file.
            if (!slash) Append(""), Key(SDLK_BACKSPACE);
            Press("Save File");
            ASSERT_EQ(Panes(PaneFileManager).size(), 1u);
            EXPECT_THAT(Files().Message->Text, testing::HasSubstr("folder"));
        }
        Press("Cancel");
    }
}

TEST_F(FileManager, A3dmSaveThatCannotKeepEverythingStaysOpenAndSaysWhat) {
    const int id = Add(PrimitiveTorus, {1, 2, 3});
    // Gives one point of the torus the weight 0. The file is still written, but the pane stays
    // open, because a plain success would hide that this point was lost.
    Scene.H(id, 5, 0);
    Transfer(SDLK_F2, "3dm", "weightless");
    ASSERT_EQ(Panes(PaneFileManager).size(), 1u);
    EXPECT_EQ(Files().Message->Text, "Saved, but 3DM can't place the point of weight 0");
    EXPECT_THAT(FileContents(Folder / "weightless"), StartsWith("3D Geometry"));
    ClickRow(FirstName);
    EXPECT_EQ(Shown(), Folder / "weightless") << "the list shows the file";
    Press("Cancel");

    // Notes alone: 3DM writes nothing and says so, and the scene's own format keeps them.
    Scene.Delete(id);
    Scene.SceneNotes = "Hull";
    KeyAt(InView, SDLK_F2);
    Press("3dm");
    Append("notes");
    // Only one capture of stderr can be active at a time in googletest, so each one is ended by
    // GetCapturedStderr before the next begins.
    testing::internal::CaptureStderr();
    Press("Save File");
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                testing::EndsWith("/notes: the scene has no objects, so no 3DM file is written\n"));
    ASSERT_EQ(Panes(PaneFileManager).size(), 1u);
    EXPECT_EQ(Files().Message->Text, "Can't save: the scene has no objects, so no 3DM file is written");
    EXPECT_FALSE(std::filesystem::exists(Folder / "notes"));
    // The refused save has left the path in the field, so changing the format is enough to save
    // again under the same name.
    Press("nurbs");
    Press("Save File");
    EXPECT_TRUE(Panes(PaneFileManager).empty());
    EXPECT_THAT(FileContents(Folder / "notes"), testing::HasSubstr("Hull"));
}

TEST_F(FileManager, RefusesToSaveOverTheProgramsOwnFilesAndSaysWhy) {
    // The program starts in its folder, which holds what the install puts there. The font is there already.
    for (const char* name : {"plexara", ".plexarabin", "icon.bmp"})
        std::filesystem::copy_file(std::filesystem::path(PLEXARA_BIN) / name, Folder / name);
    std::filesystem::create_directory(Folder / "sub");
    WriteFile(Folder / "sub/plexara", "another");
    // Remembers the bytes of the four files before anything is tried, so that a refusal that came
    // after a partial write would show up in the comparison further down.
    std::map<std::string, std::string> own;
    for (const char* name : {"plexara", ".plexarabin", "icon.bmp", ".Pfont"})
        own[name] = FileContents(Folder / name);
    Add(PrimitiveTorus);

    // Each clicked in the list, and one typed.
    KeyAt(InView, SDLK_F2);
    std::set<std::string> refused;
    // Rows 0 and 1 are "." and "..", and the next four are the protected files. The set collects
    // the names met: its size of 4 proves that each click hit a different one.
    for (int row = 2; row < 6; ++row) {
        ClickRow(row);
        const std::string name = std::filesystem::path(Shown()).filename();
        Press("Save File");
        ASSERT_EQ(Panes(PaneFileManager).size(), 1u);
        EXPECT_EQ(Files().Message->Text, "Can't save: " + name + " is one of Plexara's own files");
        refused.insert(name);
    }
    EXPECT_EQ(refused.size(), own.size());
    Press("Cancel");
    KeyAt(InView, SDLK_F2);
    // Spelled with "./", the path differs as text from the one the list gives, but names the same
    // file and must be refused as well.
    Append("./plexara");
    EXPECT_EQ(Shown(), Folder / "./plexara");
    Press("Save File");
    EXPECT_EQ(Files().Message->Text, "Can't save: plexara is one of Plexara's own files");
    Press("Cancel");
    for (const auto& [name, contents] : own) EXPECT_EQ(FileContents(Folder / name), contents) << name;

    // The same name in another folder is any other file.
    KeyAt(InView, SDLK_F2);
    Append("sub/plexara");
    Press("Save File");
    EXPECT_TRUE(Panes(PaneFileManager).empty());
    // The first byte is that of the scene's own format, so the earlier contents, "another", really
    // were overwritten.
    EXPECT_THAT(FileContents(Folder / "sub/plexara"), StartsWith("\x01"));
}

TEST_F(FileManager, StartsInAFolderWithABackslashInItsName) {
    // The assignment is evaluated first, so the folder that is created is also the new working
    // directory. The backslash is part of its name and must not be taken for a separator.
    std::filesystem::create_directory(Wm.WorkDir = Folder / "a\\b");
    std::filesystem::copy(Folder / ".Pfont", Wm.WorkDir);
    KeyAt(InView, SDLK_F2);
    EXPECT_EQ(Shown(), Folder / "a\\b/");
}

TEST_F(FileManager, AFailureKeepsThePaneOpenAndSaysWhy) {
    for (auto [key, button] : {std::pair{SDLK_F1, "Load File"}, {SDLK_F2, "Save File"}}) {
        KeyAt(InView, key);
        // A strip 28 pixels high that starts 30 above the path field, where the message is drawn.
        // Comparing it before and after shows that the message reaches the screen and isn't only
        // stored in the widget.
        const auto aboveInput = [&] { return Screenshot().Crop(10, Find("/").Box.Y - 30, 700, 28); };
        const Picture blank = aboveInput();
        Append("no/where");
        testing::internal::CaptureStderr();
        Press(button);
        EXPECT_THAT(testing::internal::GetCapturedStderr(),
                    testing::MatchesRegex("Can't .*/no/where: [^\n]+\n"));
        EXPECT_THAT(Files().Message->Text, testing::HasSubstr("No such file"));
        EXPECT_FALSE(aboveInput() == blank);
        Press("Cancel");
        EXPECT_EQ(Panes(PaneModelView).size(), 1u);
    }
}

TEST_F(FileManager, ALoadThatBringsInLessThanTheFileHoldsStaysOpenAndSaysWhatCameIn) {
    // A real file of two B-reps with a byte of the second one's surface changed, and a file of a material
    // alone.
    std::string damaged = FileContents(std::string(FIXTURES_FOLDER) + "/two_spheres.3dm");
    // Flips the top bit of a single byte, which keeps the length of the file and the place of
    // everything in it. Only the checksum around that byte tells, so the first object can still be
    // read.
    damaged[7231] ^= '\x80';
    WriteFile(Folder / "damaged", damaged);
    FileResult written;
    ByteWriter materials(written);
    WriteArchive(materials, {{{0, "clay"}}, {}}, "");
    WriteFile(Folder / "materials", materials.Written());

    const struct {
        const char* Name;
        int Objects, Materials;
        std::string Reason;
    } loads[] = {
        {"damaged", 1, 0, "only 1 object came in: the 3DM file has a wrong checksum"},
        {"materials", 0, 1, "only 1 material came in: the 3DM file holds no NURBS curves or surfaces"}};
    const auto materialCount = [&] {
        int count = 0;
        // Walks the materials from the head. GetHead and GetNext pass the id back through their
        // argument and return zero when there is none, so an empty list gives 0.
        for (int id = 0, more = Wm.Materials.GetHead(id); more; more = Wm.Materials.GetNext(id)) ++count;
        return count;
    };
    for (const auto& [name, objects, materials, reason] : loads) {
        SCOPED_TRACE(name);
        // Counts are taken anew for each file and compared as differences, because what the first
        // load brought in is still in the scene during the second.
        const int objectsBefore = Scene.ObjNum(), materialsBefore = materialCount();
        KeyAt(InView, SDLK_F1);
        Press("3dm");
        Append(name);
        testing::internal::CaptureStderr();
        Press("Load File");
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  "Can't load " + (Folder / name) + ": " + reason + "\n");
        ASSERT_EQ(Panes(PaneFileManager).size(), 1u);
        // The arguments are in this order on purpose: the full text has to start with what the
        // pane shows, so the pane may cut a long reason short, while stderr must carry all of it.
        EXPECT_THAT("Can't load: " + reason, StartsWith(Files().Message->Text));
        // sizeof counts the closing null as well, so the literal of 19 characters gives 20. The
        // message must be longer than that, which rules out an empty one and one that ends before
        // it says what came in.
        EXPECT_GT(Files().Message->Text.size(), sizeof "Can't load: only 1 ");
        EXPECT_EQ(Scene.ObjNum(), objectsBefore + objects);
        EXPECT_EQ(materialCount(), materialsBefore + materials);
        Press("Cancel");
    }
}

TEST_F(FileManager, ALoadThatCutsANameStaysOpenToSaySoAndTheOtherViewShowsWhatCameIn) {
    const std::string name(100, 'm');
    // A straight line between two points far apart, long enough to change the picture of the other
    // view. It carries material 0, the one with the name of 100 characters.
    const Nurbs3dm line{{{2, 2, {0, 1}}}, {{{-5, -5, 0}}, {{5, 5, 0}}}};
    FileResult written;
    ByteWriter file(written);
    WriteArchive(file, {{{0, name}}, {{line, {"diagonal", 0}}}}, "");
    WriteFile(Folder / "long", file.Written());

    // Splits the view at x = 360. The file manager takes the left half, and otherView crops x from
    // 370 to 710, so the comparison sees only the half that is still a model view.
    ClickBar(InView, {360, LowerBar}, SDL_BUTTON_RIGHT);
    const auto otherView = [&] { return Screenshot().Crop(370, 40, 340, 300); };
    const auto before = otherView();
    Transfer(SDLK_F1, "3dm", "long");
    ASSERT_EQ(Panes(PaneFileManager).size(), 1u);
    EXPECT_EQ(Files().Message->Text, "Loaded, but cut a name to 63 characters");
    EXPECT_EQ(Wm.Materials.Name(Scene.MaterialID(1)), name.substr(0, 63));
    EXPECT_FALSE(otherView() == before) << "the line is drawn";
    Key(SDLK_ESCAPE);
}

TEST_F(FileManager, APathTooLongForTheInputIsNotCutToAnotherName) {
    // The long name would fit in the field alone, but not after the folder.
    for (const std::string& name : {std::string("a"), std::string(250, 'x')}) WriteFile(Folder / name, "");
    KeyAt(InView, SDLK_F2);
    ClickRow(FirstName);
    ClickRow(FirstName + 1);
    // The click on the long name leaves just the folder. Neither a shortened name nor "a" from the
    // click before may remain, since saving would then write to a file that wasn't chosen.
    EXPECT_EQ(Shown(), Folder / "");
    EXPECT_NE(Files().Message->Text, "");
}

TEST_F(FileManager, APathTypedPastTheLimitSaysSoAndIsNeitherLoadedNorSaved) {
    // The field starts with the folder, and the name takes it 10 characters past the limit. What it keeps is
    // its prefix and 255 characters.
    const std::string name = std::string(PTK_Base::MaxTextLength - (Folder / "").size() + 5, 'c') + ".nurbs";
    const std::string cut = (Folder / name).substr(0, 1 + PTK_Base::MaxTextLength);
    // A file that exists under the shortened name is the trap: a load would find it and a save
    // would overwrite it. Its contents have to be "old" after both.
    WriteFile(cut, "old");
    for (auto [key, button] : {std::pair{SDLK_F1, "Load File"}, {SDLK_F2, "Save File"}}) {
        SCOPED_TRACE(button);
        KeyAt(InView, key);
        Append(name);
        EXPECT_THAT(Files().Message->Text, testing::HasSubstr("long"));
        Key(SDLK_RETURN);
        Press(button);
        EXPECT_THAT(Files().Message->Text, testing::HasSubstr("long"));
        EXPECT_EQ(FileContents(cut), "old");
        EXPECT_EQ(Scene.ObjNum(), 0);
        Press("Cancel");
    }

    // Once it has taken a key again, the field holds what was typed, and says nothing.
    KeyAt(InView, SDLK_F2);
    Append(name);
    // Ten backspaces take the 256 characters down to 246, and ".nurbs" then makes 252, which fits.
    // The message must clear once the field again holds all that was typed.
    for (int k = 0; k < 10; ++k) Key(SDLK_BACKSPACE);
    EXPECT_EQ(Files().Message->Text, "");
    Type(".nurbs");
    Press("Save File");
    EXPECT_TRUE(Panes(PaneFileManager).empty());
    EXPECT_THAT(FileContents(cut.substr(0, cut.size() - 10) + ".nurbs"), StartsWith("\x01"));
}

TEST_F(FileManager, TwoOfThemKeepToThemselves) {
    KeyAt(InView, SDLK_F2);
    KeyAt(InMainPanel, SDLK_F2);
    Append("upper", 0);
    Key(SDLK_RETURN);
    Append("lower", 1);
    Key(SDLK_RETURN);
    Press("Save File", 0);
    EXPECT_TRUE(std::filesystem::exists(Folder / "upper"));
    // The first pane has closed on saving, so the pane that is read here is the second, with its
    // own path untouched.
    EXPECT_EQ(Shown(), Folder / "lower");

    KeyAt(InView, SDLK_F1);
    // The pane just opened counts as number 1, although it stands above the other, as the order is
    // that of opening. Cancelling it must not discard the path typed in the one that stays.
    Press("Cancel", 1);
    Press("Save File");
    EXPECT_TRUE(std::filesystem::exists(Folder / "lower"));
}

TEST_F(FileManager, ATypedPathOutlivesItsPaneUntilItIsUsedOrDiscarded) {
    // Ctrl+Space and F1 over the pane, once the path is no longer being edited, a resize while it is, and a
    // join that takes the pane away; then the key of the next file manager, of either kind.
    const std::tuple<const char*, std::function<void()>, SDLKey> roads[] = {
        {"Ctrl+Space", [&] { Key(SDLK_RETURN), Key(SDLK_SPACE, KMOD_LCTRL); }, SDLK_F1},
        {"a resize", [&] { Resize(760, 560); }, SDLK_F1},
        {"F1 over it", [&] { Key(SDLK_RETURN), KeyAt(InView, SDLK_F1); }, SDLK_F2},
        {"a join",
         [&] {
             Key(SDLK_RETURN), ClickBar(InMainPanel, {300, LowerBar}, SDL_BUTTON_MIDDLE);
         },
         SDLK_F1},
    };
    for (const auto& [road, go, next] : roads) {
        SCOPED_TRACE(road);
        Key(SDLK_SPACE, KMOD_LCTRL);
        KeyAt(InView, SDLK_F2);
        // Nothing but the typing happens here; each road decides for itself whether Return ends
        // the editing before the pane is taken away.
        Append("ship2");
        go();
        KeyAt(InView, next);
        ASSERT_EQ(Panes(PaneFileManager).size(), 1u);
        EXPECT_EQ(Shown(), Folder / "ship2");
        // Cancel discards the kept path, which the next pane proves by starting from the folder
        // alone.
        Press("Cancel");
        KeyAt(InView, SDLK_F2);
        EXPECT_EQ(Shown(), Folder / "");
        Press("Cancel");
    }

    // Each way of closing the pane itself uses or discards what was typed.
    Key(SDLK_SPACE, KMOD_LCTRL);
    // The order of the rounds matters: the load at the end reads the ship2 that the save before it
    // has written. Without that file the load would fail and the pane would stay open.
    for (auto [key, discard] : {std::pair{SDLK_F2, "Cancel"},
                                {SDLK_F2, "Escape"},
                                {SDLK_F2, "Save File"},
                                {SDLK_F1, "Load File"}}) {
        SCOPED_TRACE(discard);
        KeyAt(InView, key);
        Append("ship2");
        Key(SDLK_RETURN);
        discard == std::string_view("Escape") ? Key(SDLK_ESCAPE) : Press(discard);
        ASSERT_TRUE(Panes(PaneFileManager).empty());
        KeyAt(InView, SDLK_F1);
        EXPECT_EQ(Shown(), Folder / "");
        Press("Cancel");
    }
}

TEST_F(FileManager, APathTypedPastTheLimitComesBackSayingSo) {
    const std::string name = std::string(PTK_Base::MaxTextLength - (Folder / "").size() + 5, 'c') + ".nurbs";
    const std::string cut = (Folder / name).substr(0, 1 + PTK_Base::MaxTextLength);
    const std::pair<const char*, std::function<void()>> roads[] = {
        {"Ctrl+Space", [&] { Key(SDLK_RETURN), Key(SDLK_SPACE, KMOD_LCTRL); }},
        {"a resize", [&] { Resize(760, 560); }},
        {"F1 over it", [&] { Key(SDLK_RETURN), KeyAt(InView, SDLK_F1); }},
    };
    for (const auto& [road, go] : roads) {
        SCOPED_TRACE(road);
        Key(SDLK_SPACE, KMOD_LCTRL);
        KeyAt(InView, SDLK_F2);
        Append(name);
        go();
        KeyAt(InView, SDLK_F2);
        // The path comes back as it was cut, together with the knowledge that it was cut. Without
        // the latter, its 256 characters would look like a complete name and Save File would
        // create it.
        EXPECT_EQ(Shown(), cut);
        EXPECT_THAT(Files().Message->Text, testing::HasSubstr("long"));
        Press("Save File");
        EXPECT_THAT(Files().Message->Text, testing::HasSubstr("long"));
        EXPECT_FALSE(std::filesystem::exists(cut));
        Press("Cancel");
    }
}

TEST_F(Notes, WhatIsTypedOutlivesALayoutResetUntilSavedOrDiscarded) {
    const auto shown = [&](int which = 0) {
        return dynamic_cast<PTK_TextArea&>(*Widgets(WidgetTextArea).at(which).Widget).Text();
    };
    // Ctrl+Space, once the notes are no longer being edited, and a resize while they are.
    const std::function<void()> resets[] = {[&] { Key(SDLK_SPACE, KMOD_LCTRL); },
                                            [&] {
                                                // The click puts the text area back into editing, so
                                                // that the resize interrupts it.
                                                Click(Widgets(WidgetTextArea).at(0).Middle());
                                                Resize(760, 560);
                                            }};
    Scene.SceneNotes = "Hull";
    for (const auto& reset : resets) {
        KeyAt(InView, SDLK_F3);
        KeyAt(InMainPanel, SDLK_F3);
        for (const char* typed : {" and keel", " and mast"}) {
            // Character 5 of " and keel" is the k and of " and mast" the m, which sends each text
            // to its own pane.
            Click(Widgets(WidgetTextArea).at(typed[5] == 'k' ? 0 : 1).Middle());
            Type(typed);
            Key(SDLK_ESCAPE);
        }
        reset();
        ASSERT_TRUE(Panes(PaneSceneNotes).empty());
        // The unsaved text is kept apart from the scene, whose notes change only on a save or a
        // load.
        EXPECT_EQ(Scene.SceneNotes, "Hull");

        KeyAt(InView, SDLK_F3);
        KeyAt(InMainPanel, SDLK_F3);
        EXPECT_THAT((std::array{shown(0), shown(1)}),
                    testing::UnorderedElementsAre("Hull and keel", "Hull and mast"));
        Key(SDLK_ESCAPE);
        KeyAt(InView, SDLK_F3);
        EXPECT_EQ(shown(), "Hull") << "discarded";
        Key(SDLK_ESCAPE);
    }
}

TEST_F(Notes, WhatIsTypedOutlivesAPaneThatTakesTheirPlace) {
    // Each leaves the model view that the notes stood in for, or the main panel after a join.
    const std::pair<const char*, std::function<void()>> roads[] = {
        {"F2 and Escape", [&] { KeyAt(InView, SDLK_F2), Key(SDLK_ESCAPE); }},
        {"F1 and Cancel", [&] { KeyAt(InView, SDLK_F1), Press("Cancel"); }},
        {"a join",
         [&] {
             ClickBar(InMainPanel, {300, LowerBar}, SDL_BUTTON_MIDDLE);
         }},
    };
    Scene.SceneNotes = "Hull";
    for (const auto& [road, go] : roads) {
        SCOPED_TRACE(road);
        Key(SDLK_SPACE, KMOD_LCTRL);
        KeyAt(InView, SDLK_F3);
        Click(Widgets(WidgetTextArea).at(0).Middle());
        Type(" and keel");
        Key(SDLK_ESCAPE);
        go();
        ASSERT_TRUE(Panes(PaneSceneNotes).empty());
        KeyAt(InView, SDLK_F3);
        EXPECT_EQ(Shown(), "Hull and keel");
        Key(SDLK_ESCAPE);
        KeyAt(InView, SDLK_F3);
        // Escape has discarded the text, so a new pane starts from the notes of the scene.
        EXPECT_EQ(Shown(), "Hull") << "discarded";
        Key(SDLK_ESCAPE);
    }
}

TEST_F(Notes, WhatIsTypedGoesWhenTheNotesItWasTypedOverAreReplaced) {
    Add(PrimitiveSphere);
    for (auto [name, notes, type] : {std::tuple{"sails", "Sails", FileNative},
                                     {"hull", "Hull", FileNative},
                                     {"mast", "Mast", File3DM}}) {
        Scene.SceneNotes = notes;
        ASSERT_TRUE(FileIO::SaveFile(Folder / name, &Scene, &Wm.Materials, type));
    }
    const auto load = [&](const char* name, const char* format) { Load(InMainPanel, name, format); };
    const auto reset = [&] { Key(SDLK_SPACE, KMOD_LCTRL); };
    // What follows the typing, and what the next notes pane shows. A 3DM file brings no notes, and clearing
    // the scene keeps them.
    const std::tuple<const char*, std::function<void()>, const char*> roads[] = {
        {"a load", [&] { reset(), load("sails", "nurbs"); }, "Sails"},
        {"a load of the same notes", [&] { reset(), load("hull", "nurbs"); }, "Hull"},
        {"a load beside the pane", [&] { load("sails", "nurbs"), reset(); }, "Sails"},
        {"a 3DM load", [&] { reset(), load("mast", "3dm"); }, "Hull and keel"},
        {"Ctrl+X", [&] { reset(), KeyAt(InView, SDLK_x, KMOD_LCTRL), Choose(); }, "Hull and keel"},
    };
    for (const auto& [road, go, shown] : roads) {
        SCOPED_TRACE(road);
        Scene.SceneNotes = "Hull";
        KeyAt(InView, SDLK_F3);
        Click(Widgets(WidgetTextArea).at(0).Middle());
        Type(" and keel");
        Key(SDLK_ESCAPE);
        go();
        ASSERT_TRUE(Panes(PaneFileManager).empty() && Panes(PaneSceneNotes).empty());
        KeyAt(InView, SDLK_F3);
        EXPECT_EQ(Shown(), shown);
        Press("Save Notes");
        EXPECT_EQ(Scene.SceneNotes, shown);
    }
}

TEST_F(Notes, AnOpenPaneShowsTheNotesInForceWhenTheyAreReplaced) {
    Add(PrimitiveSphere);
    Scene.SceneNotes = "Sails";
    ASSERT_TRUE(FileIO::SaveFile(Folder / "sails", &Scene, &Wm.Materials, FileNative));
    // Cut inside the sphere: of this file only the notes come in, and the file manager stays to say so.
    WriteFile(Folder / "cut", FileContents(Folder / "sails").substr(0, 120));
    ASSERT_TRUE(FileIO::SaveFile(Folder / "mast", &Scene, &Wm.Materials, File3DM));

    // Each road starts from the view split at x = 300, whose right half has room for a file manager.
    constexpr Spot left{150, 150}, right{500, 150};
    // The watched pane was opened first and is number 0, so this second one is number 1. Ctrl+K
    // cuts its single line, which makes the saved text "Sails" and not an addition to "Hull".
    const auto saveInTheLeftHalf = [&] {
        KeyAt(left, SDLK_F3);
        Click(Widgets(WidgetTextArea).at(1).Middle());
        Key(SDLK_k, KMOD_LCTRL);
        Type("Sails");
        Key(SDLK_ESCAPE);
        Press("Save Notes", 1);
    };
    // Where the notes pane that is watched stands, and whether the road replaces its notes by "Sails". A 3DM
    // file brings no notes, so what was typed over them stays.
    const std::tuple<const char*, Spot, std::function<void()>, bool> roads[] = {
        {"a load in the view", InMainPanel, [&] { Load(right, "sails", "nurbs"); }, true},
        {"a load over the main panel", left, [&] { Load(InMainPanel, "sails", "nurbs"); }, true},
        {"a load of only the notes", right,
         [&] {
             Load(InMainPanel, "cut", "nurbs");
             EXPECT_TRUE(Shows("Load File")) << "the file manager stays";
         },
         true},
        {"Save Notes in the other half", right, saveInTheLeftHalf, true},
        {"a 3DM load", left, [&] { Load(right, "mast", "3dm"); }, false},
    };
    for (const auto& [road, watched, go, replaces] : roads) {
        // Runs each road with and without unsaved typing, since a pane that follows the scene only
        // while it is untouched would pass the first round alone.
        for (bool typed : {false, true}) {
            SCOPED_TRACE(std::string(road) + (typed ? ", over typing" : ""));
            Key(SDLK_SPACE, KMOD_LCTRL);
            Scene.SceneNotes = "Hull";
            ClickBar(InView, {300, LowerBar}, SDL_BUTTON_RIGHT);
            KeyAt(watched, SDLK_F3);
            if (typed) {
                Click(Widgets(WidgetTextArea).at(0).Middle());
                Type(" and keel");
                Key(SDLK_ESCAPE);
            }
            go();
            ASSERT_EQ(Panes(PaneSceneNotes).size(), 1u);
            const std::string expected = replaces ? "Sails" : typed ? "Hull and keel" : "Hull";
            EXPECT_EQ(Shown(), expected);
            const Rect area = Widgets(WidgetTextArea).at(0).Box;
            // Taken before the pane closes, to be compared with a new pane in the same place.
            // Equal text isn't enough: anything left on the screen from the replaced notes would
            // differ here.
            const Picture shown = Screenshot().Crop(area.X, area.Y, area.W, area.H);

            Press("Save Notes");
            EXPECT_EQ(Scene.SceneNotes, expected);
            // A pane opened now looks the same.
            KeyAt(watched, SDLK_F3);
            EXPECT_TRUE(Screenshot().Crop(area.X, area.Y, area.W, area.H) == shown);
            Key(SDLK_ESCAPE);
        }
    }
}

TEST_F(Notes, ASecondPaneSavedInTheSamePassKeepsWhatTheFirstSaved) {
    Scene.SceneNotes = "Hull";
    ClickBar(InView, {300, LowerBar}, SDL_BUTTON_RIGHT);
    KeyAt({500, 150}, SDLK_F3);
    KeyAt({150, 150}, SDLK_F3);
    Click(Widgets(WidgetTextArea).at(1).Middle());
    Type(" and keel");
    Key(SDLK_ESCAPE);
    Burst([&] {
        // The pane opened second has the typing and is saved first. The other still holds the old
        // "Hull", and saving it in the same pass must not write that back over the new notes.
        Press("Save Notes", 1);
        Press("Save Notes");
    });
    EXPECT_TRUE(Panes(PaneSceneNotes).empty());
    EXPECT_EQ(Scene.SceneNotes, "Hull and keel");
}

TEST_F(Notes, WhatIsTypedInThePassOfALoadGoesOverTheLoadedNotes) {
    Add(PrimitiveSphere);
    Scene.SceneNotes = "Sails";
    ASSERT_TRUE(FileIO::SaveFile(Folder / "sails", &Scene, &Wm.Materials, FileNative));
    // Of this file only the notes come in, and the file manager stays to say so.
    WriteFile(Folder / "cut", FileContents(Folder / "sails").substr(0, 120));
    Scene.SceneNotes = "Hull";
    KeyAt({150, 150}, SDLK_F3);
    KeyAt(InMainPanel, SDLK_F1);
    Press("nurbs");
    Press("/");
    Type("cut");
    Key(SDLK_RETURN);
    // With no pass between them, the notes pane has drawn nothing since the load.
    Burst([&] {
        Press("Load File");
        Click(Widgets(WidgetTextArea).at(0).Middle());
        Type(" and jib");
        Key(SDLK_ESCAPE);
        Press("Save Notes");
    });
    // Had the pane taken up the loaded notes only when it next drew itself, the typing would have
    // gone onto "Hull".
    EXPECT_EQ(Scene.SceneNotes, "Sails and jib");
}

TEST_F(Notes, AreKeptOnlyBySaveAndEscapeFirstEndsTheEditing) {
    Scene.SceneNotes = "Hull";
    // The round without saving comes first. The second one expects a single " and keel", so it
    // also shows that the text of the first was discarded.
    for (bool save : {false, true}) {
        KeyAt(InView, SDLK_F3);
        Click(InView);
        // The pointer leaves the pane while the text area is being edited, and the keys must still
        // reach it.
        Move(InMainPanel);
        Type(" and keel");
        Key(SDLK_ESCAPE);
        EXPECT_FALSE(Wm.Captured);
        save ? Press("Save Notes") : Key(SDLK_ESCAPE);
        EXPECT_TRUE(Panes(PaneSceneNotes).empty());
        EXPECT_EQ(Scene.SceneNotes, save ? "Hull and keel" : "Hull");
    }
}

TEST_F(Notes, TakeOnlyWhatTheFontDraws) {
    KeyAt(InView, SDLK_F3);
    Click(InView);
    Type("k");
    TypeWhatTheFontLacks(*this);
    Type("eel");
    Press("Save Notes");
    EXPECT_EQ(Scene.SceneNotes, "keel");
}

TEST_F(Notes, CtrlUWithNothingCutChangesNothing) {
    Scene.SceneNotes = "alpha\nbeta\ngamma";
    KeyAt(InView, SDLK_F3);
    Click(InView);
    // Ctrl+U puts back what Ctrl+K has cut. With nothing cut, it must add no line and lose none.
    Key(SDLK_u, KMOD_LCTRL);
    Press("Save Notes");
    EXPECT_EQ(Scene.SceneNotes, "alpha\nbeta\ngamma");
}

TEST_F(Notes, TwoOfThemKeepToThemselves) {
    KeyAt(InView, SDLK_F3);
    KeyAt(InMainPanel, SDLK_F3);
    Click(InView);
    Type("upper");
    Press("Save Notes", 0);
    EXPECT_EQ(Scene.SceneNotes, "upper");
    // Saving closes the upper pane alone; the one that is left is identified by its position in
    // the main panel.
    EXPECT_EQ(Pane(PaneSceneNotes).Y, 382);
}

// The pane goes at the next event, or stays to say what did not come in; either way the views show at once
// what was read.
TEST_F(FileManager, ALoadShowsWhatItHasReadInTheViewsAtOnce) {
    std::string damaged = FileContents(std::string(FIXTURES_FOLDER) + "/two_spheres.3dm");
    damaged[7231] ^= '\x80';
    WriteFile(Folder / "damaged", damaged);
    const int away = Add(PrimitiveTorus, {4, 0, 0});
    ASSERT_EQ(FileIO::SaveFile(Folder / "whole", &Scene, &Wm.Materials, FileNative).Reason, "");
    // Moves the torus after it was saved. The loaded copy appears at x = 4 and the present one
    // stands at -4, so a view that isn't redrawn differs visibly from one that is.
    Scene.UpdateCOR(away, -4, 0, 0);

    for (auto [name, format, stays] : {std::tuple{"whole", "nurbs", false}, {"damaged", "3dm", true}}) {
        SCOPED_TRACE(name);
        KeyAt(InMainPanel, SDLK_F1);
        Press(format);
        Append(name);
        Key(SDLK_RETURN);
        // The pointer is placed beforehand, so that the press below is the only event between the
        // load and the checks.
        Move(Find("Load File").Middle());
        testing::internal::CaptureStderr();
        // The button acts on the press. Holding back the release keeps a further event from
        // closing the pane or redrawing a view before the screenshot.
        Down();
        testing::internal::GetCapturedStderr();
        // A pane that is done is only marked here and still exists, which is why its flag can be
        // read.
        EXPECT_EQ(Pane(PaneFileManager).Destroy, !stays);
        const Picture shown = Screenshot();
        // Forces every view to be drawn again from the scene. If that changes the picture, some
        // view was out of date after the load.
        Wm.RefreshAll();
        Wm.Update();
        EXPECT_TRUE(Screenshot() == shown) << "a view did not show what was loaded";
        Up();
        if (stays) Press("Cancel");
    }
}
