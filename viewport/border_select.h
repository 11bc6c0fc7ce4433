// The rubber band: a crosshair that follows the pointer until a button anchors a corner, and then a box.
#pragma once

#include <optional>

#include "platform/viewport_rect.h"

/// A box in the 3-D area, by its centre and its size. The signs of the size don't matter to picking.
struct PickRegion {
    double X = 0, Y = 0, W = 0, H = 0;

    /// The part of it that lies in an area of width x height pixels, with a positive size, or 0 where none
    /// does.
    PickRegion Within(int width, int height) const;
    bool operator==(const PickRegion&) const = default;
};

/// There is one band for the whole program. It is drawn straight onto the screen, so nothing may be redrawn
/// while it is up. Positions are in pixels from the top left of the 3-D area.
class BorderSelect {
public:
    /// Starts with the crosshair, which appears at the first Update.
    static void Initialize(const ViewportRect& area);
    static void Update(int x, int y);
    /// Fixes a corner where the last Update put the pointer.
    static void Anchor(int button);
    /// Takes the figure off the screen.
    static void Erase();

    /// Has no size if no corner was anchored.
    static PickRegion GetRegion();
    static int MouseButton() { return Button; }

    static void ScreenSize(int width, int height) { Screen = {0, 0, width, height}; }

private:
    struct Position {
        int X, Y;
    };

    /// Draws the figure, or erases it if it is on the screen.
    static void InvertFigure();

    static inline ViewportRect Screen, Area;
    static inline std::optional<Position> Corner;
    static inline std::optional<Position> Last;  ///< Where the pointer was when the figure was drawn.
    static inline int Button = 0;
};
