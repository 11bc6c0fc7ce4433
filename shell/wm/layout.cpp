// From attachments to rectangles, and the substitution of one pane for another.
#include <algorithm>
#include <vector>

#include "shell/wm/window_manager.h"
#include "viewport/border_select.h"

namespace {

bool Overlap(Rect a, Rect b) {
    return std::max(a.X, b.X) < std::min(a.Right(), b.Right()) &&
           std::max(a.Y, b.Y) < std::min(a.Bottom(), b.Bottom());
}

/// A pane's share of the window. A bar that starts on another one begins on top of it.
Rect Share(const PWM_Base& pane) {
    const int shared = pane.Type == PaneBar && Attachments::IsBar(pane.Left) ? PWM_Base::BarThickness : 0;
    return pane.VH() ? Rect{pane.X + shared, pane.Y, pane.W - shared, pane.H}
                     : Rect{pane.X, pane.Y + shared, pane.W, pane.H - shared};
}

}  // namespace

void PWM::Reshape(int width, int height) {
    ScreenW = width;
    ScreenH = height;
    DefaultLayout();
    BorderSelect::ScreenSize(width, height);
}

Rect PWM::Outline(int attachment) const {
    if (attachment == ScreenRight) return {ScreenW, 0, 0, ScreenH};
    if (attachment == ScreenBottom) return {0, ScreenH, ScreenW, 0};
    const PWM_Base* bar = List.GetWindowPtr(attachment);
    return bar ? bar->Bounds() : Rect{};
}

int PWM::GetAttribute(int attachment, Side side) const {
    const Rect outline = Outline(attachment);
    return side == SideLeft    ? outline.Right()
           : side == SideRight ? outline.X
           : side == SideTop   ? outline.Bottom()
                               : outline.Y;
}

void PWM::CalcWinGeom(bool check) {
    if (check) SelfDestructCheck();
    ++Layouts;
    // The order doesn't matter: what a pane or a bar takes from a bar is its position, which is not derived.
    for (const auto& pane : List) {
        if (pane->IsTile()) {
            pane->X = GetAttribute(pane->Left, SideLeft);
            pane->Y = GetAttribute(pane->Top, SideTop);
            pane->W = std::max(GetAttribute(pane->Right, SideRight) - pane->X, 0);
            pane->H = std::max(GetAttribute(pane->Bottom, SideBottom) - pane->Y, 0);
        }
        pane->Reshape();
        pane->Count = PWM_Base::BothBuffers;
    }
}

bool PWM::PanesTile() const {
    const auto dangles = [&](int attachment) {
        const PWM_Base* bar = List.GetWindowPtr(attachment);
        return Attachments::IsBar(attachment) && (!bar || bar->Destroy);
    };

    std::vector<Rect> shares;
    long uncovered = long(ScreenW) * ScreenH;
    for (const auto& pane : List) {
        if (pane->Destroy || pane->Type == PanePopup) continue;
        const Rect share = Share(*pane);
        if (std::ranges::any_of(std::array{pane->Left, pane->Right, pane->Top, pane->Bottom}, dangles) ||
            share.W < 0 || share.H < 0 || !PGUtils::BoxInside(share, {0, 0, ScreenW, ScreenH}) ||
            std::ranges::any_of(shares, [&](Rect other) { return Overlap(share, other); }))
            return false;
        shares.push_back(share);
        uncovered -= long(share.W) * share.H;
    }
    return uncovered == 0;
}

bool PWM::TryLayout(const std::function<void()>& change) {
    std::vector<Placement> before;
    for (const auto& pane : List) before.push_back(*pane);
    change();
    CalcWinGeom(false);
    if (PanesTile()) return true;

    auto saved = before.begin();
    for (const auto& pane : List) static_cast<Placement&>(*pane) = *saved++;
    CalcWinGeom(false);
    return false;
}

void PWM::Substitute(int x, int y, PaneType type) {
    PWM_Base* old = PaneAt(x, y);
    if (!old || !old->IsTile() || old->Type == type) return;

    // The pane goes first, so that what was typed into it is there for the substitute to take up. A
    // substitute of a substitute stands in for the pane that the first one replaced.
    const Attachments place = *old;
    const PaneType replaced = old->SubType.value_or(old->Type);
    old->SubType.reset();
    old->Destroy = true;
    SelfDestructCheck();
    CreateNWindow(type, place).SubType = replaced;
    CalcWinGeom(false);
}

void PWM::RemoveSubstitute(const PWM_Base& substitute) {
    CreateNWindow(*substitute.SubType, substitute);
    CalcWinGeom(false);
}
