// Widgets that hold a number in a range, and the horizontal slider.
#pragma once

#include <string>

#include "toolkit/base.h"

class ptku_Math {
public:
    /// The number of digits before the decimal point; 0 below 1 and for what isn't finite.
    static int NumMag(float x);
};

class PTK_Valuator : public PTK_Base {
public:
    Rgb BarColor = Grey(255);  ///< Of the knob.
    std::string ValueText;     ///< As last drawn.
    unsigned char Decimals = 0;
    float Minimum = 0, Maximum = 0;
    float CurrentValue = 0;

    // Neither moves the value into the range.
    void Min(float value) { Minimum = value; }
    void Max(float value) { Maximum = value; }

    /// The current value, cut towards zero to its decimals.
    float Value() const;
    /// Takes a value that Value() gives back whole, if the decimals can hold it. Stored as it comes, a float
    /// such as 0.53 would be cut to 0.52.
    void Show(float value);

protected:
    using PTK_Base::PTK_Base;
};

/// With an empty or reversed range the knob rests at the left and can't be grabbed.
class PTK_Slider_Horz : public PTK_Valuator {
public:
    PTK_Slider_Horz(PTK_Window* window, Rect bounds) : PTK_Valuator(window, bounds, WidgetSlider) {}

    void Draw() override;
    void Handle(const PTK_Event& event) override;

private:
    float Range() const { return Maximum - Minimum; }
    /// The room for the printed value, left of the track.
    int ValueWidth() const;
    double TrackLength() const;
    bool Movable() const { return Range() > 0 && TrackLength() > 0; }
    double KnobLeft() const;
    bool OnKnob(int x, int y) const;
    void Drag(int x);

    int GrabX = 0;  ///< The pointer when it took hold of the knob.
    float GrabValue = 0;
};
