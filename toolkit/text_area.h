// A multi-line text editor with word wrap and a scroll bar. A click starts its editing; Escape or another
// click ends it. Ctrl+k cuts the current line, and Ctrl+u puts it back above the current one.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "toolkit/base.h"
#include "toolkit/scroll_bar.h"
#include "toolkit/wrapped_text.h"

class PTK_TextArea : public PTK_Base {
public:
    int FontSize = 20;  ///< The height of a line.
    int First = 0;      ///< The line at the top, when not all of them fit.
    PTK_ScrollBar* const ScrollBar;

    PTK_TextArea(PTK_Window* window, Rect bounds);

    /// Replaces the text. It is wrapped when it is first needed, by which time the widget has its size.
    void Text(std::string_view text);
    /// Exactly the text that was given, if it wasn't edited.
    std::string Text() const { return Pending ? *Pending : Content.Joined(); }
    const WrappedText& Lines() const { return Content; }

    void Draw() override;
    void Handle(const PTK_Event& event) override;
    void Resize() override;
    void EndEditing() override;

private:
    Rect TextBox() const;
    int CharWidth() const;
    /// Fits the line length to the widget, and loads a pending text.
    void Prepare();
    /// Follows the scroll bar if it was moved, brings the cursor into view, and sets the bar to the result.
    void Scroll(int rows);
    void Key();

    WrappedText Content;
    std::optional<std::string> Pending;
    float BarPosition = 0;  ///< Where Scroll left the bar.
};
