// Confines OpenGL's drawing to a pane.
#pragma once

#include "platform/gl_state.h"
#include "platform/viewport_rect.h"
#include "shell/wm/window_manager.h"

/// A rectangle of the window, counted from the bottom as OpenGL does.
inline ViewportRect ToViewport(const PWM& wm, Rect area) {
    return {area.X, wm.ScreenH - area.Bottom(), area.W, area.H};
}

/// For the length of a scope, the viewport is `area` and nothing is drawn outside its part of the pane.
class PaneCanvas {
public:
    PaneCanvas(const PWM_Base& pane, Rect area) {
        const ViewportRect viewport = ToViewport(pane.Wm, area);
        glViewport(viewport.X, viewport.Y, viewport.W, viewport.H);
        glScissor(viewport.X, viewport.Y, viewport.W, std::min(viewport.H, pane.H));
    }
    explicit PaneCanvas(const PWM_Base& pane) : PaneCanvas(pane, pane.Bounds()) {}

private:
    ScopedEnable Scissor{GL_SCISSOR_TEST};
};
