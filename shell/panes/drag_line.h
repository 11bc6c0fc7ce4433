// The inverted line that stands for a splitter bar while it is dragged.
#pragma once

#include <optional>

#include "platform/viewport_rect.h"

struct DragLine {
    ViewportRect Screen;
    int Start, Length;  ///< Along the bar.
    bool Horizontal;
    std::optional<int> DrawnAt;  ///< Across the bar.
};

/// The line is drawn straight onto the screen, and goes with the next frame.
class pwmu_Handle {
public:
    static void Initialize(const ViewportRect& screen, int start, int length, bool horizontal);
    /// Moves the line to the pointer.
    static void Update(int x, int y);

private:
    static void Invert();

    static inline DragLine Line{};
};
