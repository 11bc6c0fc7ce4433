// The popup that turns every main panel to one of its pages.
#pragma once

#include "shell/popups/popup.h"

class PWM_MainMenu final : public WithAccess<PWM_MainMenu, PWM_Popup> {
public:
    explicit PWM_MainMenu(PWM& wm);

    ResponseFlags Key(int, int) override { return ResponseNone; }

private:
    static void ChangeMenuCallback(PTK_CallbackReason);

    std::array<PTK_Button*, PageIcons.size()> Pages;
};
