/*
 * Edits the scene's notes in a text area and writes them back when Save Notes is pressed. Unsaved
 * text can leave the pane as a draft, stamped with the version of the notes it was typed over, and
 * Load uses that stamp to ask for a draft when a pane starts. Once the scene's version moves on,
 * Refresh loads afresh.
 */
#include "shell/panes/scene_notes.h"

PWM_SceneNotes::PWM_SceneNotes(PWM& wm, const Attachments& edges) : WithAccess(wm, PaneSceneNotes, edges) {
    const Form top = Form{Window}.Anchored(AnchorLeft | AnchorTop);
    const Form bottom = Form{Window}.Anchored(AnchorLeft | AnchorBottom);
    HoverBar = Stretched(top.Plate({10, 5, 100, 20}, LightGrey, "Scene Notes"), StretchWidth, 10);
    Notes =
        Stretched(top.Add<PTK_TextArea>({10, 30, 100, 40}, PaneGrey), StretchWidth | StretchHeight, 10, 30);
    Stretched(bottom.Button({10, 5, 100, 20}, "Save Notes", SaveNotesCallback, BlueGrey), StretchWidth, 10);
    Load();
}

void PWM_SceneNotes::Load() {
    // Set first, since the draft is asked for by this version and Outdated compares against it.
    TypedOver = Wm.Scene.NotesVersion;
    const auto draft = Wm.TakeDraft(PaneSceneNotes, TypedOver);
    Notes->Text(draft ? draft->Text : Wm.Scene.SceneNotes);
}

void PWM_SceneNotes::Refresh() {
    // Once the notes are replaced, the pane starts again as a new one would: what was typed over them goes.
    if (Outdated()) Load();
    PWM_WidgetPane::Refresh();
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
