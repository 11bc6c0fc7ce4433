// The editor of the free text that is saved with a scene. It stands in for another pane.
#pragma once

#include "shell/wm/widget_pane.h"

class PWM_SceneNotes final : public WithAccess<PWM_SceneNotes> {
public:
    PWM_SceneNotes(PWM& wm, const Attachments& edges);

    void Refresh() override;
    bool Outdated() const override { return TypedOver != Wm.Scene.NotesVersion; }
    /// The text, unless it is the notes. It is typed over the notes that the pane last loaded.
    std::optional<PaneDraft> Draft() const override;

private:
    static void SaveNotesCallback(PTK_CallbackReason);
    /// Starts from the draft that a notes pane left over the scene's notes, or else from the notes.
    void Load();

    PTK_TextArea* Notes;
    int TypedOver = 0;  ///< Object_Manager::NotesVersion when the pane last loaded the notes.
};
