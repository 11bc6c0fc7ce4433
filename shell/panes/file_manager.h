// The pane in which a file is chosen, to load or to save. It stands in for another pane.
#pragma once

#include <string>

#include "files/file_io.h"
#include "shell/wm/widget_pane.h"

/// Paths are held without their leading "/", which the input shows as its prefix.
class PWM_FileManager final : public WithAccess<PWM_FileManager> {
public:
    std::string Path;  ///< The directory that is listed. It ends in "/", unless it is the root and so empty.
    PTK_TextInput* Input;
    PTK_Label* Message;  ///< Why the last load or save failed, or what it couldn't keep.

    /// Starts in the working directory, or with the path that a file manager left in its input when it went.
    PWM_FileManager(PWM& wm, const Attachments& edges, bool save);

    void Reshape() override;
    /// The input, as full as it was, unless it shows only the directory that is listed.
    std::optional<PaneDraft> Draft() const override;

private:
    static void TextBoxCallback(PTK_CallbackReason reason);
    static void ListingCallback(PTK_CallbackReason);
    static void ParentCallback(PTK_CallbackReason);
    static void LoadCallback(PTK_CallbackReason);
    static void SaveCallback(PTK_CallbackReason);
    static void CancelCallback(PTK_CallbackReason);
    static void ScrollBarCallback(PTK_CallbackReason);

    /// Lists the directory that `text` names; false if it can't be listed.
    bool List(const std::string& text, float rowsPerStep = 2);
    /// The same, and shows it in the input.
    bool Enter(const std::string& directory, float rowsPerStep = 2);
    bool NamesFolder() const;
    void ShowPath(const std::string& path);
    /// Loads or saves the file that the input names, and closes the pane unless that fails or loses
    /// something.
    void Finish(decltype(FileIO::SaveFile)* transfer, const char* verb);
    void ShowFailure(std::string text);

    PTK_List* Listing;
    PTK_ScrollBar* ScrollBar;
    PTK_Group Types;
    std::array<PTK_Button*, 3> TypeButtons{};
    std::string Failure;  ///< All of it; Message has what fits.
};
