// The editor of the free text that is saved with a scene. It stands in for another pane.
#pragma once

#include "shell/wm/widget_pane.h"

class PWM_SceneNotes final : public WithAccess<PWM_SceneNotes> {
public:
    PWM_SceneNotes(PWM& wm, const Attachments& edges);

private:
    static void SaveNotesCallback(PTK_CallbackReason);

    PTK_TextArea* Notes;
};
