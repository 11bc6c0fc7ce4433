// A vertical scroll bar: an arrow at each end, and a thumb to drag between them.
#pragma once

#include "toolkit/base.h"

class PTK_ScrollBar : public PTK_Base {
public:
    float Position = 0;  ///< From 0, the top, to 1, the end.
    float Step = 0;      ///< How far a click on an arrow moves.
    bool UpPressed = false, DownPressed = false;

    PTK_ScrollBar(PTK_Window* window, Rect bounds) : PTK_Base(window, bounds, WidgetScrollBar) {}

    void Draw() override;
    void Handle(const PTK_Event& event) override;

private:
    Rect UpArrow() const { return {X, Y, W, W}; }
    Rect DownArrow() const { return {X, Y + H - W, W, W}; }
    Rect Track() const { return {X, Y + W, W, H - 2 * W}; }
    Rect Thumb() const;
    /// How far the thumb can move.
    int Travel() const;
    void Press(int x, int y);

    int GrabOffset = 0;  ///< From the top of the thumb to the pointer that holds it.
};
