/*
 * Draws a vertical scroll bar and turns presses and drags into a position. The layout is worked
 * out afresh from the bounds and Position at each use, so a change to either shows at the next
 * drawing. A press on the thumb sets Active and notes the grab point; motion then moves Position
 * until a release. No callback reports the change: the owner reads Position itself.
 */
#include "toolkit/scroll_bar.h"

#include <algorithm>

#include "platform/gl_state.h"
#include "toolkit/paint.h"
#include "toolkit/scrolling.h"

namespace {

constexpr Rgb FaceColor = Grey(152);
constexpr int ThumbInset = 2;
/// An arrow that is clicked this near to its end goes all the way.
constexpr double SnapDistance = 0.1;

void DrawArrow(Rect square, bool up, bool pressed) {
    constexpr Rgb ArrowColor = {17, 51, 85};
    constexpr int LitMargin = 4, ShadedMargin = 6;
    ptku_Button::Draw(square, FaceColor, true, pressed);
    // The margins take 10 pixels, so in a narrower square the triangle would turn inside out.
    if (square.W < LitMargin + ShadedMargin) return;

    const int left = square.X + LitMargin, right = square.Right() - ShadedMargin;
    const int top = square.Y + LitMargin, bottom = square.Bottom() - ShadedMargin;
    const int base = up ? bottom : top, tip = up ? top : bottom;
    glColor3ubv(ArrowColor.data());
    const ScopedPrimitive triangle(GL_TRIANGLES);
    glVertex2i(left, base);
    glVertex2i((left + right) / 2, tip);
    glVertex2i(right, base);
}

void DrawThumb(Rect thumb) {
    constexpr int Grooves = 4;
    constexpr Rgb Lit = Grey(192), Shaded = Grey(96);
    ptku_Button::Raised(thumb, FaceColor);
    const int margin = thumb.W / 4, spacing = thumb.H / (Grooves + 1);
    for (int k = 1; k <= Grooves; ++k) {
        const Rect line{thumb.X + margin, thumb.Y + k * spacing, thumb.W - 2 * margin, 1};
        ptku_Paint::Fill(line.Moved(0, -1), Lit);
        ptku_Paint::Fill(line, Shaded);
    }
}

}  // namespace

// What the thumb's height of 2 * W leaves of the track. With W 20 and H 200 the track is 160 high,
// the travel 160 - 4 - 40 = 116 and the thumb 156 - 116 = 40. On a short track the travel is 0 and
// the thumb takes whatever room there is.
int PTK_ScrollBar::Travel() const { return std::max(Track().H - 2 * ThumbInset - 2 * W, 0); }

Rect PTK_ScrollBar::Thumb() const {
    const Rect room = Track().Grown(-ThumbInset);
    return {room.X, room.Y + int(ClampedPosition(Position) * Travel()), room.W, room.H - Travel()};
}

void PTK_ScrollBar::Draw() {
    if (H < W) return;
    DrawArrow(UpArrow(), true, UpPressed);
    DrawArrow(DownArrow(), false, DownPressed);
    ptku_Button::Sunken(Track(), FaceColor);
    if (Thumb().H > 0) DrawThumb(Thumb());
}

void PTK_ScrollBar::Handle(const PTK_Event& event) {
    if (event.IsPress()) {
        Press(event.X, event.Y);
    } else if (event.IsRelease()) {
        // A release lets go of everything, wherever the pointer is by then.
        Active = UpPressed = DownPressed = false;
    } else if (event.Type == EventMotion && Active) {
        // The divisor is at least 1, as a thumb that fills its track has no travel.
        Position = ClampedPosition(float(event.Y - GrabOffset - Track().Y) / std::max(Travel(), 1));
    } else {
        return;
    }
    MarkDirty();
}

void PTK_ScrollBar::Press(int x, int y) {
    if (PGUtils::StrictlyInside(x, y, UpArrow())) {
        UpPressed = true;
        Position = Position < SnapDistance ? 0 : ClampedPosition(Position - Step);
    } else if (PGUtils::StrictlyInside(x, y, DownArrow())) {
        DownPressed = true;
        Position = Position > 1 - SnapDistance ? 1 : ClampedPosition(Position + Step);
    } else if (PGUtils::StrictlyInside(x, y, Thumb())) {
        Active = true;
        GrabOffset = y - Thumb().Y;
    }
}
