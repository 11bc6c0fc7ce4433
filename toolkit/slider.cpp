#include "toolkit/slider.h"

#include <algorithm>
#include <cmath>

#include "platform/format.h"
#include "toolkit/paint.h"
#include "toolkit/scrolling.h"
#include "toolkit/text.h"

namespace {

constexpr int DigitWidth = 8, KnobWidth = 8;
/// How far left of the knob it can still be grabbed.
constexpr int KnobReach = 4;

// As fractions of the slider's size.
constexpr double TrackEnd = 0.95, TrackTop = 0.3, TrackHeight = 0.4, KnobTop = 0.2, KnobHeight = 0.6;

}  // namespace

int ptku_Math::NumMag(float x) {
    int digits = 0;
    for (; x >= 1 && std::isfinite(x); x /= 10) ++digits;
    return digits;
}

float PTK_Valuator::Value() const {
    // In single precision 0.45 × 100 is 45; in double precision the same float would be cut to 0.44.
    const float scale = std::pow(10, Decimals);
    const float units = std::trunc(CurrentValue * scale);
    if (!std::isfinite(units)) return CurrentValue;
    return units == 0 ? 0 : units / scale;  // Never the negative zero, which prints with its sign.
}

void PTK_Valuator::Show(float value) {
    CurrentValue = value;
    if (Value() != value) CurrentValue = std::nextafter(value, value < 0 ? -INFINITY : INFINITY);
}

int PTK_Slider_Horz::ValueWidth() const {
    const int digits = ptku_Math::NumMag(Range() == 0 ? 1 : Range());
    const int pointAndDecimals = Decimals > 0 ? 1 + Decimals : 0;
    return (digits + pointAndDecimals + 1) * DigitWidth;
}

double PTK_Slider_Horz::TrackLength() const { return TrackEnd * W - ValueWidth(); }

double PTK_Slider_Horz::KnobLeft() const {
    const float fraction = Movable() ? ClampedPosition((CurrentValue - Minimum) / Range()) : 0;
    return X + ValueWidth() + fraction * TrackLength();
}

bool PTK_Slider_Horz::OnKnob(int x, int y) const {
    const double top = Y + KnobTop * H;
    return KnobLeft() - KnobReach <= x && x <= KnobLeft() + KnobWidth && top <= y &&
           y <= top + KnobHeight * H;
}

void PTK_Slider_Horz::Draw() {
    ptku_Button::Draw(Bounds(), Color, true, Active);
    if (TrackLength() > 0) {
        ptku_Button::Sunken(
            {X + ValueWidth(), int(Y + TrackTop * H), int(TrackLength()), int(TrackHeight * H)}, Grey(0));
        // Nothing would erase a knob that hung over the edge of a short slider.
        const int knobLeft = std::min(int(KnobLeft()), X + W - KnobWidth);
        ptku_Button::Raised({knobLeft, int(Y + KnobTop * H), KnobWidth, int(KnobHeight * H)}, BarColor);
    }
    ValueText = Format("%.*f", Decimals, Value());
    Font->Draw(Bounds(), ValueText, AlignLeft, Active);
}

void PTK_Slider_Horz::Handle(const PTK_Event& event) {
    if (event.Type == EventKey) return;
    if (event.IsPress() && Movable() && OnKnob(event.X, event.Y)) {
        Active = true;
        GrabX = event.X;
        GrabValue = CurrentValue;
    }
    if (event.IsRelease()) Active = false;
    if (event.Type == EventMotion && Active && Movable()) Drag(event.X);
    if (Active || event.IsRelease()) MarkDirty();
}

// The value goes by the whole way since the grab, so that coming back gives exactly what it was.
void PTK_Slider_Horz::Drag(int x) {
    if (x < std::min(X + ValueWidth(), GrabX)) {
        CurrentValue = Minimum;
    } else if (x > std::max<double>(X + TrackEnd * W, GrabX)) {
        CurrentValue = Maximum;
    } else {
        CurrentValue = std::clamp<float>(GrabValue + (x - GrabX) / TrackLength() * Range(), Minimum, Maximum);
    }
}
