/*
 * Draws the band by inverting pixels, so that drawing the same figure again removes it. Update,
 * Anchor and Erase therefore first invert the figure that Corner and Last describe, and only then
 * change them. GetRegion needs both positions, so it has to be called before Erase.
 */
#include "viewport/border_select.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>

#include "platform/screen_drawing.h"
#include "viewport/invert_buffer.h"

void BorderSelect::Initialize(const ViewportRect& area) {
    Area = area;
    Corner.reset();
    Last.reset();
}

void BorderSelect::Update(int x, int y) {
    const ScopedScreenDrawing screen(Area);
    InvertFigure();
    Last = {x, y};
    InvertFigure();
}

void BorderSelect::Anchor(int button) {
    const ScopedScreenDrawing screen(Area);
    InvertFigure();
    // Set after the crosshair is gone, since with a corner InvertFigure draws a box and the
    // crosshair would stay.
    Corner = Last;
    Button = button;
}

void BorderSelect::Erase() {
    const ScopedScreenDrawing screen(Area);
    InvertFigure();
    Last.reset();
}

PickRegion BorderSelect::GetRegion() {
    if (!Corner || !Last) return {};
    return {double((Last->X + Corner->X) / 2), double((Last->Y + Corner->Y) / 2), double(Last->X - Corner->X),
            double(Last->Y - Corner->Y)};
}

PickRegion PickRegion::Within(int width, int height) const {
    // A centre of 5 and a size of 20 give edges at -5 and 15, which clip to 0 and 15: centre 7.5,
    // size 15. A box wholly outside has both edges clamped to the same side, hence size 0.
    const auto clipped = [](double centre, double size, int length) {
        const auto inside = [&](double edge) { return std::max(0.0, std::min(edge, double(length))); };
        const double low = inside(centre - std::abs(size) / 2), high = inside(centre + std::abs(size) / 2);
        return std::pair{(low + high) / 2, high - low};
    };
    const auto [x, w] = clipped(X, W, width);
    const auto [y, h] = clipped(Y, H, height);
    return {x, y, w, h};
}

void BorderSelect::InvertFigure() {
    if (!Last) return;

    // Whole coordinates lie between pixels, where it is up to the driver which side a line falls on.
    constexpr float IntoPixel = 0.375f;
    glLoadIdentity();
    glTranslatef(IntoPixel, IntoPixel, 0);

    const auto [x, y] = *Last;
    if (Corner) {
        InvertBuffer::DrawLine(Corner->X, Corner->Y, x, Corner->Y);
        InvertBuffer::DrawLine(x, Corner->Y, x, y);
        InvertBuffer::DrawLine(x, y, Corner->X, y);
        InvertBuffer::DrawLine(Corner->X, y, Corner->X, Corner->Y);
    } else {
        InvertBuffer::DrawLine(0, y, Area.W, y);
        InvertBuffer::DrawLine(x, 0, x, Area.H);
    }
}
