// The editor of the free text that is saved with a scene. It stands in for another pane.
#pragma once

#include "shell/wm/widget_pane.h"

class PWM_SceneNotes final : public WithAccess<PWM_SceneNotes> {
public:
    /// Starts from the draft of a notes pane that a layout reset took away, or else from the scene's notes.
    PWM_SceneNotes(PWM& wm, const Attachments& edges);

    std::optional<std::string> Draft() const override;

private:
    static void SaveNotesCallback(PTK_CallbackReason);

    PTK_TextArea* Notes;
};
