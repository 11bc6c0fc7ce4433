// The editor of the free text that is saved with a scene. It stands in for another pane.
#pragma once

#include "shell/wm/widget_pane.h"

class PWM_SceneNotes final : public WithAccess<PWM_SceneNotes> {
public:
    /// Starts from the draft that a notes pane left over the scene's notes, or else from the notes.
    PWM_SceneNotes(PWM& wm, const Attachments& edges);

    /// The text, unless it is the notes. It is typed over the notes that were there when the pane opened.
    std::optional<PaneDraft> Draft() const override;

private:
    static void SaveNotesCallback(PTK_CallbackReason);

    PTK_TextArea* Notes;
    const int TypedOver;  ///< Object_Manager::NotesVersion when the pane opened.
};
