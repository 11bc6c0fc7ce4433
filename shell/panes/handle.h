// The splitter bar between panes. The left button drags it. The middle button removes it, and with it the
// panes on the side that the pointer did not come from. The right button splits the pane that it came from.
#pragma once

#include "shell/wm/window_manager.h"

/// The code speaks of a horizontal bar; for a vertical one, Upright swaps the axes.
class PWM_Handle final : public PWM_Base {
public:
    const bool Horizontal;

    /// `position` is the y of a horizontal bar and the x of a vertical one. The ends are attachments.
    PWM_Handle(PWM& wm, int position, int endA, int endB, bool horizontal);

    void Update() override;
    void Reshape() override;
    ResponseFlags Mouse(int button, int state, int x, int y) override;
    ResponseFlags Motion(int x, int y) override;
    void Active(bool inside) override;
    void CaptureEnded() override { Dragged = false; }
    bool VH() const override { return Horizontal; }

private:
    Rect Upright(Rect box) const { return Horizontal ? box : Rect{box.Y, box.X, box.H, box.W}; }
    int& Position() { return Horizontal ? Y : X; }
    /// The side of a pane that looks down (`after`) or up.
    Side Facing(bool after) const;
    /// The top or the bottom of a bar or of the screen's edge.
    int GetAttribute(int attachment, bool bottom) const;
    /// The next bar below (`after`) or above, or the edge of the screen. For a join it must span this one.
    int GetNLH(bool after, bool join) const;

    void MoveTo(int pointer);
    void Join(const PWM_Base& survivor);
    void Split(PWM_Base& pane, int pointer);

    bool Dragged = false;
};
