// Widgets in the program's colours, each made in one line, so that the code of a pane reads like its picture.
#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

#include "toolkit/widgets.h"

constexpr Rgb PaneGrey = Grey(152), ControlGrey = Grey(160), LightGrey = Grey(176), TitleGrey = Grey(208);
constexpr Rgb BlueGrey{128, 144, 160};

struct SliderRange {
    float Minimum, Maximum, Value;
    unsigned char Decimals = 0;
};

/// Where in a window new widgets go. Buttons report their press, and sliders their drag and release.
struct Form {
    PTK_Window& Window;
    PTK_Container* Container = nullptr;
    int X = 0, Y = 0;  ///< Added to every position.
    unsigned char Layer = 0;
    PTK_Anchor Anchor = AnchorNone;  ///< With an anchor, a position is the distance from the anchored edges.

    /// The same place, one layer up.
    Form Above() const { return {Window, Container, X, Y, static_cast<unsigned char>(Layer + 1), Anchor}; }
    Form Anchored(PTK_Anchor anchor) const { return {Window, Container, X, Y, Layer, anchor}; }

    /// Text alone.
    PTK_Label* Caption(Rect box, std::string_view text, PTK_Align align = AlignCenter) const;
    /// A raised face.
    PTK_Label* Plate(Rect box, Rgb color, std::string_view text = "") const;
    /// An icon on a raised face.
    PTK_Label* Picture(Rect box, Rgb color, Xpm icon) const;

    PTK_Button* Button(Rect box, std::string_view text, PTK_Callback callback, Rgb color = ControlGrey) const;
    PTK_Button* IconButton(Rect box, Xpm icon, PTK_Callback callback, Rgb color = BlueGrey) const;
    PTK_Button* Toggle(Rect box, std::string_view text, bool on, PTK_Callback callback,
                       Rgb color = ControlGrey) const;
    PTK_Button* Radio(Rect box, std::string_view text, PTK_Group& group, bool on, PTK_Callback callback,
                      Rgb color = ControlGrey) const;

    PTK_Slider_Horz* Slider(Rect box, SliderRange range, PTK_Callback callback, Rgb knob = BlueGrey) const;
    PTK_TextInput* Field(Rect box, std::string_view prefix, PTK_Callback callback,
                         Rgb color = ControlGrey) const;
    PTK_ScrollBar* ScrollBar(Rect box, PTK_Callback callback) const;

    template <class Widget>
    Widget* Add(Rect box, Rgb color, PTK_Callback callback = nullptr,
                PTK_CallbackMask mask = MaskNone) const {
        Widget* widget = Window.Add<Widget>(box.Moved(X, Y));
        widget->Container = Container;
        widget->Layer = Layer;
        widget->Anchor = Anchor;
        widget->OffsetX = widget->X;
        widget->OffsetY = widget->Y;
        widget->Color = color;
        widget->Callback = callback;
        widget->CallbackMask = mask;
        return widget;
    }
};

/// Has a widget reach to within the margins of the window's right edge, its bottom edge or both. It keeps at
/// least the size that it was made with.
template <class Widget>
Widget* Stretched(Widget* widget, PTK_Stretch stretch, int marginRight = 0, int marginBottom = 0) {
    widget->Stretch = stretch;
    widget->MarginRight = marginRight;
    widget->MarginBottom = marginBottom;
    return widget;
}

/// The index of the first button that is pressed or on; the number of buttons if none is.
template <std::size_t N>
int FirstActive(const std::array<PTK_Button*, N>& buttons) {
    return std::ranges::find(buttons, true, &PTK_Base::Active) - buttons.begin();
}

/// The number that a field's text is; an empty text counts as 0. Text that is not wholly a number, such as
/// 2a5, or a number that a float can't hold, such as 1e300, inf or nan, gives nothing, and stderr says why.
std::optional<float> TypedNumber(const PTK_TextInput& field);
/// The same, for a field that has been typed over; nothing for one that still shows the owner's number.
std::optional<float> RetypedNumber(const PTK_TextInput& field);
