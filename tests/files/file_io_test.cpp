/*
 * Exercises folder listing, opening and saving on real files in temporary folders, down to pipes,
 * links, huge files, signals and access control lists. The Opening tests match the reasons given
 * in FileResult, the Replacing tests call ReplaceFile directly, and the Saving tests repeat whole
 * saves for each of three formats. After a failure they also look at what is left on disk, since
 * an old file must survive and no temporary file may stay. Some tests change state of the whole
 * process, such as the working folder or a resource limit, and put it back.
 */
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <set>

#include "files/common/whole_file.h"
#include "platform/format.h"
#include "tests/files/fixture.h"

namespace {

namespace fs = std::filesystem;
using Names = std::set<std::string>;

// Drains the listing that UpdatePath started, until DirectoryListing gives nothing more. The
// position is kept inside FileIO, so a second call finds names only if something has started the
// listing again. A set is used because a folder promises no order.
Names RestOfListing() {
    Names names;
    while (const auto name = FileIO::DirectoryListing()) names.insert(*name);
    return names;
}

TEST(Listing, AFolderThatCannotBeOpenedStartsThePreviousListingAgain) {
    const TempFolder folder;
    // Each name keeps within the usual limit of 255 characters, while the path as a whole runs
    // past 400.
    const std::string deep = folder / (std::string(200, 'a') + '/' + std::string(200, 'b'));
    fs::create_directories(deep);
    WriteFile(deep + "/scene", "");
    const Names all{".", "..", "scene"};

    ASSERT_TRUE(FileIO::UpdatePath(deep));
    EXPECT_EQ(RestOfListing(), all);
    // A plain file, a missing folder and a path beyond the system's 4096 characters. The listing
    // was drained just before, so the full set of names shows that the failed call went back to
    // its start.
    for (const std::string& path : {deep + "/scene", deep + "/missing/", std::string(9000, 'c')}) {
        EXPECT_FALSE(FileIO::UpdatePath(path));
        EXPECT_EQ(RestOfListing(), all);
    }

    const fs::path start = fs::current_path();
    fs::current_path(deep);
    EXPECT_EQ(FileIO::GetCwd(), deep);
    // The process now stands in a folder that no longer exists. GetCwd has to fall back to "/",
    // and the listing started again has nothing left to give.
    fs::remove_all(deep);
    EXPECT_EQ(FileIO::GetCwd(), "/");
    EXPECT_FALSE(FileIO::UpdatePath(deep));
    EXPECT_THAT(RestOfListing(), IsEmpty());
    // The working folder belongs to the whole process, so later tests would otherwise start in a
    // removed one.
    fs::current_path(start);
}

TEST(Opening, OnlyARegularFileOfASaneSizeAndAKnownTypeIsRead) {
    const TempFolder folder;
    // Opening a pipe for reading normally waits for a writer. None ever comes here, so a plain
    // blocking open would hang the test.
    ASSERT_EQ(mkfifo((folder / "pipe").c_str(), S_IRWXU), 0);
    WriteFile(folder / "huge", "");
    // The file grows without data being written. Its size of 4 GiB is 0 in the low 32 bits, so a
    // size cut to an int would pass for an empty file.
    fs::resize_file(folder / "huge", 1LL << 32);

    Scene scene;
    for (FileType type : {FileNative, File3DM}) {
        EXPECT_THAT(scene.Open(folder / "missing", type), FailsWith("No such file"));
        EXPECT_THAT(scene.Open(folder / "huge", type), FailsWith("too large"));
        for (const std::string& path : {folder / "pipe", folder / ".", std::string("/dev/zero")})
            EXPECT_THAT(scene.Open(path, type), FailsWith("not a regular file"));
    }
    // The file is too large as well, but the reason has to be the type.
    EXPECT_THAT(scene.Open(folder / "huge", FileType(2)), FailsWith("file type"));
    EXPECT_THAT(scene.Save(folder / "new", FileType(2)), FailsWith("file type"));
}

TEST(Opening, AFileThatIsNoSceneIsRefusedOnItsFirstBytes) {
    // The first line of /proc/self/io is "rchar: " and the count of bytes this process has read.
    // sizeof counts the literal's terminator, giving 7, which also skips the space; stoll stops at
    // the end of the number.
    const auto bytesRead = [] { return std::stoll(FileContents("/proc/self/io").substr(sizeof "rchar:")); };
    const TempFolder folder;
    // The third start is that of an MP4 file. Its first byte is 0, which is also how a big-endian
    // native scene begins, so that byte alone cannot decide.
    const std::string starts[] = {"", "A letter, and no scene", Packed(0x20000000, "ftypisom"), "hello"};
    for (const std::string& start : starts) {
        WriteFile(folder / "file", start);
        // Zeros follow the start up to the largest size an int can hold, so reading the whole file
        // would far exceed the allowed 100'000 bytes. "hello" stays at five bytes to cover a short
        // file.
        if (start != "hello") fs::resize_file(folder / "file", (1LL << 31) - 1);
        for (FileType type : {FileNative, File3DM}) {
            const long long before = bytesRead();
            EXPECT_THAT(Scene().Open(folder / "file", type), FailsWith("not a")) << start;
            ASSERT_LT(bytesRead() - before, 100'000);
        }
    }
}

TEST(Opening, AFileCutShortSaysWhatCameIn) {
    const auto materialsOf = [](const Scene& scene) {
        int count = 0;
        for (int id = 0, more = scene.Palette.GetHead(id); more; more = scene.Palette.GetNext(id)) ++count;
        return count;
    };
    const TempFolder folder;
    Scene source;
    source.SceneNotes = "notes";
    for (PrimitiveCode code : {PrimitiveSphere, PrimitiveTorus, PrimitiveCurve, PrimitiveSurface})
        source.MaterialID(source.AddPlaced(code), source.AddMaterial("metal", Grey(10), Grey(20)));

    for (FileType type : {FileNative, File3DM}) {
        SCOPED_TRACE(type);
        ASSERT_THAT(source.Save(folder / "whole", type), Succeeds());
        const std::string whole = FileContents(folder / "whole");
        bool somethingCameIn = false;
        const std::size_t step = whole.size() / 50;
        // Tries about fifty lengths, the shortest being one fiftieth of the file.
        for (std::size_t size = step; size < whole.size(); size += step) {
            SCOPED_TRACE(size);
            WriteFile(folder / "cut", whole.substr(0, size));
            Scene scene;
            const FileResult result = scene.Open(folder / "cut", type);
            // A cut can fall where the rest still makes a complete file, and then there is no
            // reason to check.
            if (result) continue;
            const int objects = scene.ObjNum(), materials = materialsOf(scene);
            const bool notes = !scene.SceneNotes.empty();
            const std::string& said = result.Reason;
            EXPECT_THAT(said, HasSubstr("cut short"));
            // The comparison works both ways: a part is named if it came in and left out if it did
            // not. With no objects, "0 object" must not appear.
            EXPECT_EQ(said.find(Format("%d object", objects)) != std::string::npos, objects > 0) << said;
            EXPECT_EQ(said.find(Format("%d material", materials)) != std::string::npos, materials > 0)
                << said;
            EXPECT_EQ(said.find("notes") != std::string::npos, notes) << said;
            somethingCameIn |= objects > 0 && (materials > 0 || notes);
        }
        // Without this the loop could pass while no cut ever had several parts to report.
        EXPECT_TRUE(somethingCameIn) << "no cut left the scene with objects and more";
    }
}

TEST(Replacing, ASignalInMidSaveEndsTheProgramAndLeavesNoTemporaryFile) {
    const TempFolder folder;
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) {
        const auto end = [&](const ByteSink& sink) { sink("half"), raise(signal); };
        // Another save may be under way when one begins, and both have files to remove.
        const auto endInside = [&](const ByteSink& sink) {
            sink("half");
            std::ignore = ReplaceFile(folder / "inner", end);
        };
        for (const auto& produce : {ByteProducer(end), ByteProducer(endInside)}) {
            const auto save = [&] {
                // Ignored signals are inherited, for instance SIGHUP under nohup, and an ignored
                // one would not end the child.
                std::signal(signal, SIG_DFL);
                std::ignore = ReplaceFile(folder / "new", produce);
            };
            // save() runs in a child process, so the test lives on to look at the folder. The
            // child must die of the signal itself; an exit code does not satisfy KilledBySignal.
            EXPECT_EXIT(save(), testing::KilledBySignal(signal), "");
            EXPECT_TRUE(fs::is_empty(folder.Path()));
        }
    }
}

TEST(Replacing, AFileKeepsItsAccessControlListOrItsLackOfOne) {
    // The tools of the acl package judge: getfacl prints what each user and group may really do.
    const auto run = [](const std::string& command) { return std::system((command + " 2>&1").c_str()); };
    const auto listOf = [](const fs::path& path) {
        FILE* pipe = popen(("getfacl --omit-header --absolute-names '" + path.string() + "'").c_str(), "r");
        std::string list(4096, '\0');
        list.resize(pipe ? std::fread(list.data(), 1, list.size(), pipe) : 0);
        // The exit status is known only once the pipe is closed. The text for a failure is no
        // list, so the assertion on the shared file below catches it.
        return pipe && pclose(pipe) == 0 ? list : "getfacl failed";
    };

    const TempFolder folder;
    const fs::path shared = folder / "shared", mine = folder / "mine";
    for (const fs::path& file : {shared, mine}) {
        WriteFile(file, "old");
        fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    }
    ASSERT_EQ(run("setfacl -m u:nobody:rw '" + shared.string() + "'"), 0)
        << "this needs setfacl, of the acl package, and TMPDIR on a file system with access control lists";
    // With a list, the group bits of the mode hold the mask, here rw, while the owning group has
    // no access. Copying the mode alone would therefore let the group in.
    ASSERT_THAT(listOf(shared), AllOf(HasSubstr("user:nobody:rw-\n"), HasSubstr("group::---\n")));
    // A list that the folder gives new files is not for one that is replaced.
    ASSERT_EQ(run("setfacl -d -m u:nobody:rw,g::rw '" + folder.Path().string() + "'"), 0);

    for (const fs::path& file : {shared, mine}) {
        SCOPED_TRACE(file.filename());
        const std::string before = listOf(file);
        EXPECT_THAT(ReplaceFile(file, "new"), Succeeds());
        EXPECT_EQ(FileContents(file), "new");
        EXPECT_EQ(listOf(file), before);
    }
}

// Gives each test a folder that holds one old file and a scene with one torus, and runs it once
// for each format.
class Saving : public testing::TestWithParam<FileType> {
protected:
    Saving() {
        Model.CreatePrimitive(PrimitiveTorus);
        WriteFile(Old, "a day's work");
    }

    FileResult SaveAs(const std::string& path) { return Model.Save(path, GetParam()); }

    // Names everything in the folder, so a temporary file left behind shows up as an extra entry.
    Names Entries() const {
        Names names;
        for (const auto& entry : fs::directory_iterator(Folder.Path())) names.insert(entry.path().filename());
        return names;
    }

    // The order matters: Old is built from Folder, and the constructor's body then writes to Old.
    const TempFolder Folder;
    const std::string Old = Folder / "old";
    Scene Model;
};

TEST_P(Saving, AWriteThatFailsHalfwayLeavesTheFolderAsItWas) {
    rlimit before;
    getrlimit(RLIMIT_FSIZE, &before);
    // Only the soft limit drops, to 1000 bytes, so it can be raised again. A write beyond it sends
    // SIGXFSZ, which ends a process by default; with that signal ignored the write fails with
    // "File too large".
    const rlimit small{1000, before.rlim_max};
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const FileResult overOld = SaveAs(Old), asNew = SaveAs(Folder / "new");
    // Restored before the first expectation, because the limit would also hold for a test report
    // written to a file.
    setrlimit(RLIMIT_FSIZE, &before);

    EXPECT_THAT(overOld, FailsWith("too large"));
    EXPECT_THAT(asNew, FailsWith("too large"));
    EXPECT_EQ(FileContents(Old), "a day's work");
    EXPECT_EQ(Entries(), Names{"old"});
}

TEST_P(Saving, ATargetThatIsReadOnlyOrNoFileIsRefused) {
    // The folder stays writable, and a rename asks for no permission on the file it replaces, so
    // the file's own mode has to be looked at.
    fs::permissions(Old, fs::perms::owner_read);
    ASSERT_EQ(mkfifo((Folder / "pipe").c_str(), S_IRWXU), 0);
    // The link names itself, so following it never ends.
    fs::create_symlink("loop", Folder / "loop");

    EXPECT_THAT(SaveAs(Old), FailsWith("read-only"));
    EXPECT_THAT(SaveAs(Folder / "pipe"), FailsWith("not a regular file"));
    EXPECT_THAT(SaveAs(Folder / "."), FailsWith("not a regular file"));
    EXPECT_THAT(SaveAs(Folder / "loop"), FailsWith("symbolic links"));
    EXPECT_THAT(SaveAs(Folder / "missing/new"), FailsWith("No such file"));
    EXPECT_THAT(SaveAs(Folder / std::string(300, 'n')), FailsWith("too long"));
    EXPECT_EQ(FileContents(Old), "a day's work");
    EXPECT_EQ(Entries(), (Names{"old", "pipe", "loop"}));
}

TEST_P(Saving, LinksAreFollowedAndPermissionsKept) {
    // The mode 0720 has execute bits, which a newly written file does not normally get, so it must
    // have been carried over.
    const auto permissions = fs::perms::owner_all | fs::perms::group_write;
    // 255 characters is the usual limit for a name. A temporary name made by adding to this one
    // would be too long.
    const std::string longest(255, 'n');
    fs::permissions(Old, permissions);
    // A relative target counts from the link's own folder, not from the working folder. The link
    // "far" then reaches the old file in two steps.
    fs::create_symlink("old", Folder / "near");
    fs::create_symlink(Folder / "near", Folder / "far");
    fs::create_symlink(longest, Folder / "dangling");
    WriteFile(Folder / "plain", "");

    EXPECT_THAT(SaveAs(Folder / "far"), Succeeds());
    EXPECT_THAT(SaveAs(Folder / "dangling"), Succeeds());
    EXPECT_EQ(Entries(), (Names{"old", "near", "far", "dangling", "plain", longest}));
    for (const char* link : {"near", "far", "dangling"}) EXPECT_TRUE(fs::is_symlink(Folder / link));
    // Sizes are compared rather than bytes, since a native file holds the time of its saving.
    EXPECT_EQ(fs::file_size(Old), fs::file_size(Folder / longest));
    EXPECT_EQ(fs::status(Old).permissions(), permissions);
    // "plain" shows what mode a new file gets here, and the file created through the dangling link
    // has to match it.
    EXPECT_EQ(fs::status(Folder / longest).permissions(), fs::status(Folder / "plain").permissions());
}

INSTANTIATE_TEST_SUITE_P(EveryFormat, Saving, testing::Values(FileNative, File3DM, FileDXF),
                         [](const auto& info) { return "Type" + std::to_string(info.param); });

}  // namespace
