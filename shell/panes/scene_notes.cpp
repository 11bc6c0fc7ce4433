#include "shell/panes/scene_notes.h"

PWM_SceneNotes::PWM_SceneNotes(PWM& wm, const Attachments& edges)
    : WithAccess(wm, PaneSceneNotes, edges), TypedOver(wm.Scene.NotesVersion) {
    const Form top = Form{Window}.Anchored(AnchorLeft | AnchorTop);
    const Form bottom = Form{Window}.Anchored(AnchorLeft | AnchorBottom);
    HoverBar = Stretched(top.Plate({10, 5, 100, 20}, LightGrey, "Scene Notes"), StretchWidth, 10);
    Notes =
        Stretched(top.Add<PTK_TextArea>({10, 30, 100, 40}, PaneGrey), StretchWidth | StretchHeight, 10, 30);
    Stretched(bottom.Button({10, 5, 100, 20}, "Save Notes", SaveNotesCallback, BlueGrey), StretchWidth, 10);

    const auto draft = wm.TakeDraft(PaneSceneNotes, TypedOver);
    Notes->Text(draft ? draft->Text : wm.Scene.SceneNotes);
}

std::optional<PaneDraft> PWM_SceneNotes::Draft() const {
    std::string text = Notes->Text();
    if (text == Wm.Scene.SceneNotes) return {};
    return PaneDraft{.Text = std::move(text), .TypedOver = TypedOver};
}

void PWM_SceneNotes::SaveNotesCallback(PTK_CallbackReason) {
    Access->Wm.Scene.ReplaceNotes(Access->Notes->Text());
    Access->Discard();
}
