// Rectangles in pixels, y downwards, and their hit tests.
#pragma once

struct Rect {
    int X = 0, Y = 0, W = 0, H = 0;

    constexpr int Right() const { return X + W; }
    constexpr int Bottom() const { return Y + H; }
    constexpr Rect Moved(int dx, int dy) const { return {X + dx, Y + dy, W, H}; }
    /// Larger by `margin` on every side, or smaller if that is negative.
    constexpr Rect Grown(int margin) const {
        return {X - margin, Y - margin, W + 2 * margin, H + 2 * margin};
    }
    bool operator==(const Rect&) const = default;
};

class PGUtils {
public:
    /// Edges included.
    static constexpr bool Inside(int x, int y, Rect box) {
        return box.X <= x && x <= box.Right() && box.Y <= y && y <= box.Bottom();
    }

    /// Edges left out, so that two widgets that touch never share a click.
    static constexpr bool StrictlyInside(int x, int y, Rect box) { return Inside(x, y, box.Grown(-1)); }

    /// They share a pixel.
    static constexpr bool Overlap(Rect a, Rect b) {
        return a.X < b.Right() && b.X < a.Right() && a.Y < b.Bottom() && b.Y < a.Bottom();
    }

    /// Edges included.
    static constexpr bool BoxInside(Rect inner, Rect outer) {
        return outer.X <= inner.X && inner.Right() <= outer.Right() && outer.Y <= inner.Y &&
               inner.Bottom() <= outer.Bottom();
    }
};
