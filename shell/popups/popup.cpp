/*
 * Gives a popup a widget window of the screen's full size, so its widgets are laid out in screen
 * pixels, and Box marks the part that counts as the popup.
 */
#include "shell/popups/popup.h"

PWM_Popup::PWM_Popup(PWM& wm) : PWM_WidgetPane(wm, PanePopup) {
    W = wm.ScreenW;
    H = wm.ScreenH;
    Captures = false;
    Window.ScreenSize(W, H);
    Window.Clear = 0;
}

void PWM_Popup::Update() {
    // Clear is back at 0 before the base class draws.
    if (std::exchange(Window.Clear, 0) > 0) Wm.DrawBeneath();
    PWM_WidgetPane::Update();
}

void PWM_Popup::Passive(int x, int y) {
    constexpr int Leeway = 20;
    // Box keeps its original place, so the window's pan is added before the test.
    const Rect shown = Box.Moved(Window.PanX, Window.PanY);
    if (CloseOnLeave && !PGUtils::Inside(x, y, shown.Grown(Leeway))) Destroy = true;
}

Form PWM_Popup::Place(Rect box) {
    Box = box;
    return {.Window = Window, .X = box.X, .Y = box.Y};
}

Form PWM_Popup::Dialog(Rect box, std::string_view title) {
    const Form form = Place(box);
    form.Plate({0, 0, box.W, box.H}, ControlGrey);
    form.Above().Plate({5, 5, box.W - 10, 20}, TitleGrey, title);
    return form.Above();
}
