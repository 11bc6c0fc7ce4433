#include "shell/panes/file_manager.h"

#include <cstdio>

#include "files/program_files.h"
#include "toolkit/text.h"

namespace {

constexpr struct {
    const char* Name;
    FileType Type;
} Formats[] = {{"nurbs", FileNative}, {"3dm", File3DM}, {"DXF", FileDXF}};

constexpr const char* TooLong = "Path too long";

/// With exactly one slash at its end, except that the root is empty.
std::string AsDirectory(std::string path) {
    while (path.ends_with('/')) path.pop_back();
    return path.empty() ? path : path + '/';
}

/// "a/b/" gives "a/", and "a/" the root.
std::string ParentOf(std::string_view directory) {
    if (directory.ends_with('/')) directory.remove_suffix(1);
    const std::size_t slash = directory.rfind('/');
    return std::string(slash == std::string_view::npos ? "" : directory.substr(0, slash + 1));
}

}  // namespace

PWM_FileManager::PWM_FileManager(PWM& wm, const Attachments& edges, bool save)
    : WithAccess(wm, PaneFileManager, edges) {
    const Form form{Window};
    const Form topLeft = form.Anchored(AnchorLeft | AnchorTop),
               topRight = form.Anchored(AnchorRight | AnchorTop);
    const Form left = form.Anchored(AnchorLeft | AnchorBottom),
               right = form.Anchored(AnchorRight | AnchorBottom);

    right.Button({150, 10, 100, 25}, save ? "Save File" : "Load File", save ? SaveCallback : LoadCallback,
                 PaneGrey);
    right.Button({40, 10, 100, 25}, "Cancel", CancelCallback, PaneGrey);
    Listing = Stretched(topLeft.Add<PTK_List>({10, 10, 100, 60}, PaneGrey, ListingCallback, MaskPress),
                        StretchWidth | StretchHeight, 40, 100);
    ScrollBar = Stretched(topRight.ScrollBar({10, 10, 20, 60}, ScrollBarCallback), StretchHeight, 0, 100);
    Message = Stretched(left.Caption({10, 72, 0, 20}, "", AlignLeft), StretchWidth, 10);
    Input = Stretched(left.Field({10, 40, 100, 25}, "/", TextBoxCallback, PaneGrey), StretchWidth, 65);
    right.Button({40, 40, 25, 25}, "P", ParentCallback, BlueGrey);

    left.Caption({10, 10, 100, 25}, "File Type:");
    for (int k = 0; k < std::ssize(Formats); ++k)
        if (save || Formats[k].Type != FileDXF)
            TypeButtons[k] =
                left.Radio({120 + 75 * k, 10, 75, 25}, Formats[k].Name, Types, k == 0, nullptr, BlueGrey);

    constexpr float FirstRowsPerStep = 3;
    if (!Enter(wm.WorkDir.substr(1), FirstRowsPerStep)) Enter("", FirstRowsPerStep);
    if (const auto draft = wm.TakeDraft(PaneFileManager)) {
        // The directory that the path names, or the one that it names a file in.
        if (!List(draft->Text, FirstRowsPerStep)) List(ParentOf(draft->Text), FirstRowsPerStep);
        Input->SetText(draft->Text);
        Input->Overflowed = draft->Overflowed;
        if (draft->Overflowed) ShowFailure(TooLong);
    }
}

std::optional<PaneDraft> PWM_FileManager::Draft() const {
    if (Input->Text == Path) return {};
    return PaneDraft{.Text = Input->Text, .Overflowed = Input->Overflowed};
}

void PWM_FileManager::Reshape() {
    PWM_WidgetPane::Reshape();
    ShowFailure(Failure);
}

bool PWM_FileManager::Enter(const std::string& directory, float rowsPerStep) {
    if (!List(directory, rowsPerStep)) return false;
    ShowPath(Path);
    return true;
}

bool PWM_FileManager::List(const std::string& text, float rowsPerStep) {
    const std::string directory = AsDirectory(text);
    if (directory.size() > PTK_Base::MaxTextLength || !FileIO::UpdatePath("/" + directory)) return false;

    Path = directory;
    std::vector<std::string> names;
    while (auto name = FileIO::DirectoryListing()) names.push_back(std::move(*name));
    Listing->Fill(std::move(names));
    ScrollBar->Step = rowsPerStep / std::max(Listing->Count(), 1);
    ScrollBar->Position = Listing->Position = 0;
    ScrollBar->MarkDirty();
    return true;
}

void PWM_FileManager::ShowPath(const std::string& path) {
    // Cut short, the path would name some other file, and so would the one that was chosen before.
    const bool fits = path.size() <= PTK_Base::MaxTextLength;
    Input->SetText(fits ? path : Path);
    ShowFailure(fits ? "" : TooLong);
}

void PWM_FileManager::ShowFailure(std::string text) {
    Failure = std::move(text);
    Message->Text = PTK_Text::Cut(Message->Bounds(), Failure);
    Refresh();
}

bool PWM_FileManager::NamesFolder() const {
    return Input->Text.ends_with('/') || AsDirectory(Input->Text) == Path;
}

void PWM_FileManager::Finish(decltype(FileIO::SaveFile)* transfer, const char* verb) {
    if (Input->Overflowed) return ShowFailure(TooLong);  // the field lacks what it couldn't take
    const std::string file = Input->FullText();
    const FileResult result =
        transfer(file, &Wm.Scene, &Wm.Materials, Formats[FirstActive(TypeButtons)].Type);
    if (result && result.Note.empty()) return Discard();
    if (result) {
        // Done, but the pane stays to say what was lost, and lists the file that a save has written.
        List(Path);
        return ShowFailure(result.Note);
    }
    std::fprintf(stderr, "Can't %s %s: %s\n", verb, file.c_str(), result.Reason.c_str());
    ShowFailure(std::string("Can't ") + verb + ": " + result.Reason);
}

void PWM_FileManager::TextBoxCallback(PTK_CallbackReason reason) {
    // Only typing has the slash added. After a Backspace, it would put back what has just been deleted.
    const std::string text = Access->Input->Text;
    if (reason == ReasonKey && PTK_Text::Typed())
        Access->Enter(text);
    else if (AsDirectory(text) != Access->Path)
        Access->List(text);

    // A full field says so when it refuses a key, until it takes one again.
    const bool full = Access->Input->Overflowed;
    if (reason == ReasonKey && full != (Access->Failure == TooLong)) Access->ShowFailure(full ? TooLong : "");
}

void PWM_FileManager::ListingCallback(PTK_CallbackReason) {
    const std::string &directory = Access->Path, &name = Access->Listing->Selected;
    const std::string path = name == ".." ? ParentOf(directory) : name == "." ? directory : directory + name;
    if (!Access->Enter(path)) Access->ShowPath(path);
}

void PWM_FileManager::ParentCallback(PTK_CallbackReason) { Access->Enter(""); }

void PWM_FileManager::LoadCallback(PTK_CallbackReason) {
    if (Access->NamesFolder()) return Access->Discard();
    Access->Finish(FileIO::OpenFile, "load");
    // What was read shows at once, also what came in before a failure, and before the pane goes at the
    // next event.
    Access->RedrawViews();
}

void PWM_FileManager::SaveCallback(PTK_CallbackReason) {
    if (Access->NamesFolder())
        Access->ShowFailure("Can't save: that is a folder; add the name of a file");
    else if (const auto own = ProgramFiles::At(Access->Input->FullText(), Access->Wm.WorkDir))
        Access->ShowFailure("Can't save: " + *own + " is one of Plexara's own files");
    else
        Access->Finish(FileIO::SaveFile, "save");
}

void PWM_FileManager::CancelCallback(PTK_CallbackReason) { Access->Discard(); }

void PWM_FileManager::ScrollBarCallback(PTK_CallbackReason) {
    Access->Listing->Position = Access->ScrollBar->Position;
    Access->Listing->MarkDirty();
}
