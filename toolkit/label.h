// A caption or an image that takes no input.
#pragma once

#include <string>

#include "toolkit/base.h"
#include "toolkit/glyphic.h"
#include "toolkit/text.h"

class PTK_Label : public PTK_Base {
public:
    bool Fill = false;   ///< The image is stretched over the label instead of centred at its own size.
    bool Bevel = false;  ///< Without it nothing is drawn behind the content.
    PTK_Content Content = ContentText;
    PTK_Align Align = AlignCenter;
    std::string Text;

    PTK_Label(PTK_Window* window, Rect bounds) : PTK_Base(window, bounds, WidgetLabel) {}

    /// Takes the image that ContentImage shows.
    void Glyphic(PTK_Glyphic image);

    void Draw() override;

private:
    PTK_Glyphic Image;
};
