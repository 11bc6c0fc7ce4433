/*
 * Builds widgets in steps, each function adding to what a simpler one made: Picture starts from
 * Plate and Plate from Caption, while Radio starts from Toggle and Toggle, like IconButton, from
 * Button. All of them end in Form::Add, which sets position, layer, colour and callback, so a
 * change there or in a simpler function reaches those built on it. TypedNumber and RetypedNumber
 * work the other way, from a field's text to a number.
 */
#include "shell/wm/form.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

PTK_Label* Form::Caption(Rect box, std::string_view text, PTK_Align align) const {
    constexpr Rgb CaptionGrey = Grey(102);
    PTK_Label* label = Add<PTK_Label>(box, CaptionGrey);
    label->Text = text;
    label->Align = align;
    return label;
}

PTK_Label* Form::Plate(Rect box, Rgb color, std::string_view text) const {
    PTK_Label* label = Caption(box, text);
    // Replaces the caption's grey, which Add has already set.
    label->Color = color;
    label->Bevel = true;
    return label;
}

PTK_Label* Form::Picture(Rect box, Rgb color, Xpm icon) const {
    PTK_Label* label = Plate(box, color);
    label->Content = ContentImage;
    label->Glyphic(PTK_Window::GlyphicXPM(icon));
    return label;
}

PTK_Button* Form::Button(Rect box, std::string_view text, PTK_Callback callback, Rgb color) const {
    PTK_Button* button = Add<PTK_Button>(box, color, callback, MaskPress);
    button->Text = text;
    return button;
}

PTK_Button* Form::IconButton(Rect box, Xpm icon, PTK_Callback callback, Rgb color) const {
    PTK_Button* button = Button(box, "", callback, color);
    button->Content = ContentImage;
    button->Glyphic(PTK_Window::GlyphicXPM(icon));
    return button;
}

PTK_Button* Form::Toggle(Rect box, std::string_view text, bool on, PTK_Callback callback, Rgb color) const {
    PTK_Button* button = Button(box, text, callback, color);
    button->Toggle = true;
    button->Active = on;
    return button;
}

PTK_Button* Form::Radio(Rect box, std::string_view text, PTK_Group& group, bool on, PTK_Callback callback,
                        Rgb color) const {
    PTK_Button* button = Toggle(box, text, on, callback, color);
    button->Group(&group);
    return button;
}

PTK_Slider_Horz* Form::Slider(Rect box, SliderRange range, PTK_Callback callback, Rgb knob) const {
    auto* slider = Add<PTK_Slider_Horz>(box, ControlGrey, callback, MaskRelease | MaskDrag);
    slider->Min(range.Minimum);
    slider->Max(range.Maximum);
    slider->Decimals = range.Decimals;
    // A value below the range is raised to its start: 0 in a range from 1 shows as 1. The upper
    // end is not applied here.
    slider->Show(std::max(range.Value, range.Minimum));
    slider->BarColor = knob;
    return slider;
}

PTK_TextInput* Form::Field(Rect box, std::string_view prefix, PTK_Callback callback, Rgb color) const {
    auto* field = Add<PTK_TextInput>(box, color, callback, MaskPress | MaskKey);
    field->Prefix = prefix;
    return field;
}

PTK_ScrollBar* Form::ScrollBar(Rect box, PTK_Callback callback) const {
    return Add<PTK_ScrollBar>(box, PaneGrey, callback, MaskPress | MaskDrag);
}

std::optional<float> TypedNumber(const PTK_TextInput& field) {
    char* end = nullptr;
    const float number = std::strtod(field.Text.c_str(), &end);
    // strtod leaves end at the first character it could not use, so only spaces may follow: "12 "
    // passes, "2a5" stops at "a5". Where nothing is converted, it returns 0 with end at the start,
    // which is why an empty text counts as 0 and "abc" is refused.
    const bool whole = std::string_view(end).find_first_not_of(' ') == std::string_view::npos;
    // The test is on the float, not on strtod's double: 1e300 is finite as a double but not once
    // narrowed.
    if (whole && std::isfinite(number)) return number;
    std::fprintf(stderr, "%s%s%s %s, and changes nothing.\n", field.Prefix.c_str(),
                 field.Prefix.empty() ? "" : " ", field.Text.c_str(),
                 !whole               ? "is not a number"
                 : std::isnan(number) ? "has no value"
                                      : "is beyond what a float can hold");
    return std::nullopt;
}

std::optional<float> RetypedNumber(const PTK_TextInput& field) {
    // An untouched field gives nothing without a message, as its text is never parsed.
    return field.Retyped() ? TypedNumber(field) : std::nullopt;
}
