// Widgets that are shown, hidden and moved together.
#pragma once

/// Belongs to the pane, and must outlive the use of the widgets in it.
struct PTK_Container {
    bool Visible = true;
    int DX = 0, DY = 0;
    PTK_Container* Parent = nullptr;

    /// Whether every container from `container` upwards is visible; true for none.
    static bool ContainerVisible(const PTK_Container* container) {
        return !container || (container->Visible && ContainerVisible(container->Parent));
    }

    /// Adds the offsets of every container from `container` upwards to `x` and `y`.
    static void ContainerDisplacement(int& x, int& y, const PTK_Container* container) {
        for (; container; container = container->Parent) {
            x += container->DX;
            y += container->DY;
        }
    }
};
