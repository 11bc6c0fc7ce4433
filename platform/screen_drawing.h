// Drawing straight onto the screen, for figures that follow the pointer while nothing is redrawn.
#pragma once

#include "platform/viewport_rect.h"

/// For the length of a scope, drawing goes to the front buffer, in pixels from the top left of `area` (see
/// LoadPixelProjection). It shows when the scope ends, and stays until the next frame is presented.
class ScopedScreenDrawing {
public:
    explicit ScopedScreenDrawing(const ViewportRect& area);
    ~ScopedScreenDrawing();
    ScopedScreenDrawing(const ScopedScreenDrawing&) = delete;
    ScopedScreenDrawing& operator=(const ScopedScreenDrawing&) = delete;
};
