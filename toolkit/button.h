// Push buttons, toggles and radio buttons.
#pragma once

#include <string>
#include <vector>

#include "toolkit/base.h"
#include "toolkit/glyphic.h"

class PTK_Button;

/// Buttons of which one is on at a time. Belongs to the pane, and must outlive the use of its buttons.
class PTK_Group {
public:
    void Push(PTK_Button* button) { Members.push_back(button); }
    void Off();

private:
    std::vector<PTK_Button*> Members;
};

class PTK_Button : public PTK_Base {
public:
    bool Toggle = false;  ///< A press flips Active instead of holding it until the release.
    PTK_Content Content = ContentText;
    bool Bevel = true;
    std::string Text;

    PTK_Button(PTK_Window* window, Rect bounds) : PTK_Base(window, bounds, WidgetButton) {}

    /// Takes the image that ContentImage shows.
    void Glyphic(PTK_Glyphic image);
    /// Makes this a radio button of `group`.
    void Group(PTK_Group* group);

    void Draw() override;
    void Handle(const PTK_Event& event) override;

private:
    PTK_Group* RadioGroup = nullptr;
    PTK_Glyphic Image;
};
