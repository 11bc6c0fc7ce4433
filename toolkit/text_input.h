// A one-line text field behind a fixed prefix. A click starts its editing; Return or another click ends it.
#pragma once

#include <string>
#include <string_view>

#include "toolkit/base.h"

class PTK_TextInput : public PTK_Base {
public:
    std::string Text;  ///< Typing stops at MaxLength.
    std::size_t MaxLength = MaxTextLength;
    std::string Prefix;
    int Cursor = 0;  ///< Where in Text the next character goes.
    /// It has been given more than it holds, and has taken no edit since: the text is less than was meant.
    bool Overflowed = false;

    PTK_TextInput(PTK_Window* window, Rect bounds) : PTK_Base(window, bounds, WidgetTextInput) {}

    std::string FullText() const { return Prefix + Text; }
    /// Shows `text`, cut to MaxLength, with the cursor at its end.
    void SetText(std::string_view text);
    /// Shows a number with six decimals, and leaves the cursor. Out of editing that is at the start.
    void Value(float value);
    /// The text is another than Value gave it. If it isn't, the owner's number is the more exact one.
    bool Retyped() const { return Text != ValueText; }

    void Draw() override;
    void Handle(const PTK_Event& event) override;
    void EndEditing() override;

private:
    /// The owner may have shortened the text under the cursor.
    void ClampCursor();
    void Key();

    std::string ValueText;
};
