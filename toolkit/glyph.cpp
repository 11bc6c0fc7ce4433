/*
 * Rasterises a character: each stroke is scaled from the design box to the cell, sampled as a
 * curve, and its points are joined by straight lines of ink.
 */
#include "toolkit/glyph.h"

#include <algorithm>
#include <cstdlib>

#include "core/math/bezier.h"

GlyphRaster PTK_Glyph::Rasterize(int width, int height) const {
    GlyphRaster raster(width, height);
    const auto onRaster = [&](GlyphPoint p) {
        // Min maps to 0 and Max to the full width or height, one past the last pixel, which Render
        // drops. The box must not be flat, as its sides are divisors.
        return Point3d{(p.X - Min.X) * (double(width) / (Max.X - Min.X)),
                       (p.Y - Min.Y) * (double(height) / (Max.Y - Min.Y))};
    };
    for (const auto& [start, control, end] : Strokes) {
        const std::array points = {onRaster(start), onRaster(control), onRaster(end)};
        const auto curve = Bezier::GetBezierCurve(points, std::max(height / 2, 2));
        for (std::size_t k = 1; k < curve.size(); ++k)
            ptku_Bresenham::Render(raster, int(curve[k - 1].x), int(curve[k - 1].y), int(curve[k].x),
                                   int(curve[k].y));
    }
    return raster;
}

void ptku_Bresenham::Render(GlyphRaster& raster, int x0, int y0, int x1, int y1) {
    std::array at = {x0, y0};
    const std::array length = {std::abs(x1 - x0), std::abs(y1 - y0)};
    const std::array step = {x1 < x0 ? -1 : 1, y1 < y0 ? -1 : 1};
    const Axis along = length[AxisX] > length[AxisY] ? AxisX : AxisY;
    const Axis across = along == AxisX ? AxisY : AxisX;

    // From (0, 0) to (4, 2) this starts at 0 and inks (0, 0), (1, 1), (2, 1), (3, 2) and (4, 2). A
    // line of no length still inks one pixel.
    int error = 2 * length[across] - length[along];
    for (int i = 0; i <= length[along]; ++i) {
        const auto [x, y] = at;
        if (x >= 0 && x < raster.Width && y >= 0 && y < raster.Height)
            raster.Pixels[x + std::size_t(raster.Width) * y] = GlyphRaster::Ink;
        if (error >= 0) {
            at[across] += step[across];
            error -= 2 * length[along];
        }
        at[along] += step[along];
        error += 2 * length[across];
    }
}
