// A pane that covers the whole screen while the others are hidden, and draws a small box of widgets over
// their last picture.
#pragma once

#include "shell/wm/widget_pane.h"

class PWM_Popup : public PWM_WidgetPane {
public:
    Rect Box;

    /// The background of a popup is the picture of the panes beneath, so where the widget window would clear
    /// it, as it does to move the widgets, those panes are drawn again instead.
    void Update() override;
    void Refresh() override { Window.UpdateAll(); }
    void Passive(int x, int y) override;
    bool Exclusive() const override { return true; }

protected:
    explicit PWM_Popup(PWM& wm);

    /// Makes `box` the popup's box, and returns the form whose origin is its corner.
    Form Place(Rect box);
    /// The same, with a raised frame and a title; the form is for the widgets that lie on the frame.
    Form Dialog(Rect box, std::string_view title);

    bool CloseOnLeave = true;  ///< Closes, having done nothing, when the pointer strays from the box.
};
