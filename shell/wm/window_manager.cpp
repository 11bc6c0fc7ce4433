// Drawing the panes, and deleting them.
#include "shell/wm/window_manager.h"

#include "platform/retained_frame.h"

void PWM::Update() {
    // A pane that has had no motion since it was last drawn can take the one that it missed.
    const PWM_Base* behind = HeldBack ? List.GetWindowPtr(HeldBack->PaneID) : nullptr;
    if (!behind || behind->Drawn || !behind->Visible) CatchUp();
    ReloadOutdated();

    const auto due = [](const PWM_Base& pane) { return pane.Visible && pane.Count > 0; };
    if (Overlay || !List.Find(due)) return;

    RetainedFrame::Restore();
    // A popup draws over the last picture of the hidden panes. If that won't do, they draw one more.
    if (std::exchange(PictureIsStale, false)) DrawBeneath();

    for (const auto& pane : List) {
        if (!due(*pane)) continue;
        pane->Update();
        pane->Drawn = true;
        --pane->Count;
    }
    RetainedFrame::Present();
}

// Each pane shows what is in force, whatever replaced what it showed: a load, or another pane.
void PWM::ReloadOutdated() {
    for (const auto& pane : List) {
        if (!pane->Outdated()) continue;
        pane->Refresh();
        pane->Count = PWM_Base::BothBuffers;
    }
}

void PWM::DrawBeneath() {
    for (const auto& pane : List) {
        if (pane->Visible || pane->Destroy || pane->Type == PanePopup) continue;
        pane->Refresh();
        pane->Update();
    }
}

void PWM::RefreshAll() {
    for (const auto& pane : List) {
        pane->Refresh();
        pane->Count = PWM_Base::BothBuffers;
    }
}

void PWM::RefreshType(PaneType type) {
    for (const auto& pane : List)
        if (pane->Type == type) pane->Refresh();
    UpdateType(type);
}

void PWM::UpdateType(PaneType type) {
    for (const auto& pane : List)
        if (pane->Type == type) pane->Count = PWM_Base::BothBuffers;
}

void PWM::VisibilityAll(bool visible) {
    for (const auto& pane : List) {
        if (visible) pane->Refresh();
        pane->Visible = visible;
        pane->Count = PWM_Base::BothBuffers;
    }
}

bool PWM::SelfDestructCheck() {
    const auto marked = [](const PWM_Base& pane) { return pane.Destroy; };
    if (!List.Find(marked)) return false;

    while (const PWM_Base* pane = List.Find(marked)) {
        if (pane->ID == CaptureID) EndCapture();
        if (pane->SubType) RemoveSubstitute(*pane);
        Delete(*pane);
    }
    PictureIsStale = true;
    VisibilityAll(true);
    // A popup that lay under the deleted one comes back alone.
    if (PWM_Base* popup = List.Find([](const PWM_Base& pane) { return pane.Type == PanePopup; })) {
        VisibilityAll(false);
        popup->Visible = true;
    }
    return true;
}

std::optional<PaneDraft> PWM::TakeDraft(PaneType type, int typedOver) {
    while (auto draft = Drafts.extract(type))
        if (draft.mapped().TypedOver == typedOver) return std::move(draft.mapped());
    return std::nullopt;
}

// Whatever takes a pane away, a reset, a substitute or a join, comes here, and so what was typed into it
// outlives it. Only the pane's own ways of closing, and Escape, discard it.
void PWM::Delete(const PWM_Base& pane) {
    if (auto draft = pane.Draft(); draft && !pane.Discarded) Drafts.emplace(pane.Type, std::move(*draft));
    List.RemoveNode(pane.ID);
}

void PWM::RemoveAllPanes() {
    EndCapture();
    while (List.begin() != List.end()) Delete(**List.begin());
    PictureIsStale = true;
}
