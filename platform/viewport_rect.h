// A rectangle of the window as glViewport and glScissor take it.
#pragma once

struct ViewportRect {
    int X = 0, Y = 0;  ///< The lower left corner, in pixels from the lower left of the window.
    int W = 0, H = 0;

    bool HasArea() const { return W > 0 && H > 0; }
    bool operator==(const ViewportRect&) const = default;
};
