#include "assets/tools/hinting.h"

#include <algorithm>
#include <climits>
#include <functional>
#include <numeric>
#include <random>

namespace {

constexpr int Attempts = 2500;
/// How far a control point may stray from the middle of its line, in design units.
constexpr int MaxBend = 110;

int PixelUnits(std::size_t size) { return DesignBox.Y / HintedHeights[size]; }

/// The number of pixels by which a stroke differs from the thinnest line. The smallest size is by far the
/// most used, so a fault there outweighs any in the others.
int Faults(const GlyphStroke& stroke, const Crossing& from, const Crossing& to) {
    constexpr std::array Weights = {100, 4, 1};
    int faults = 0;
    for (std::size_t size = 0; size < HintedHeights.size(); ++size) {
        GlyphRaster ideal(DesignBox.X / PixelUnits(size), HintedHeights[size]);
        ptku_Bresenham::Render(ideal, from.Column.Pixels[size], from.Row.Pixels[size], to.Column.Pixels[size],
                               to.Row.Pixels[size]);
        const GlyphRaster drawn = PTK_Glyph{{}, DesignBox, {stroke}}.Rasterize(ideal.Width, ideal.Height);
        faults +=
            Weights[size] * std::inner_product(ideal.Pixels.begin(), ideal.Pixels.end(), drawn.Pixels.begin(),
                                               0, std::plus(), std::not_equal_to());
    }
    return faults;
}

}  // namespace

// Both keep one unit away from the edges of the pixels, where rounding would decide.
int Guide::Low() const {
    int low = INT_MIN;
    for (std::size_t size = 0; size < Pixels.size(); ++size)
        low = std::max(low, Pixels[size] * PixelUnits(size) + 1);
    return low;
}

int Guide::High() const {
    int high = INT_MAX;
    for (std::size_t size = 0; size < Pixels.size(); ++size)
        high = std::min(high, (Pixels[size] + 1) * PixelUnits(size) - 1);
    return high;
}

// The toolkit cuts every sample of a curve to a whole pixel, which gives a slanted line doubled pixels and
// kinks that differ from size to size. Moving the ends within their pixels and bending the line a little
// undoes that. The search is random, but its generator gives the same numbers everywhere, so every build
// makes the same font.
GlyphStroke HintedLine(Crossing from, Crossing to) {
    // Lines that are mirror images stay so if both run downwards.
    if (from.Row.Low() < to.Row.Low()) std::swap(from, to);

    std::minstd_rand random;
    const auto between = [&](int low, int high) { return low + int(random() % (high - low + 1)); };
    const auto near = [&](const Crossing& at) {
        return GlyphPoint{between(at.Column.Low(), at.Column.High()), between(at.Row.Low(), at.Row.High())};
    };

    const auto draw = [&](int bend) {
        const GlyphPoint start = near(from), end = near(to);
        const GlyphPoint middle{(start.X + end.X) / 2, (start.Y + end.Y) / 2};
        return GlyphStroke{start, {middle.X + between(-bend, bend), middle.Y + between(-bend, bend)}, end};
    };

    GlyphStroke best = draw(0);
    int fewest = Faults(best, from, to);
    for (int attempt = 0; attempt < Attempts && fewest > 0; ++attempt) {
        // Each attempt tries a new stroke, and then each of its points in the best stroke so far.
        const GlyphStroke fresh = draw(MaxBend);
        for (const GlyphStroke& stroke : {fresh,
                                          {fresh[0], best[1], best[2]},
                                          {best[0], fresh[1], best[2]},
                                          {best[0], best[1], fresh[2]}}) {
            if (const int faults = Faults(stroke, from, to); faults <= fewest) {
                fewest = faults;
                best = stroke;
            }
        }
    }
    return best;
}
