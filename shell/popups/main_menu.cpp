/*
 * Shows a row of page icons at the pointer; pressing one closes the popup and sends the icon's
 * index to each main panel.
 */
#include "shell/popups/main_menu.h"

PWM_MainMenu::PWM_MainMenu(PWM& wm) : WithAccess(wm) {
    const Form form = Dialog({wm.PointerX - 130, wm.PointerY - 45, 260, 85}, "Plexara Main Menu");
    for (int page = 0; page < std::ssize(Pages); ++page)
        Pages[page] = form.IconButton({5 + 50 * page, 30, 50, 50}, PageIcons[page], ChangeMenuCallback);
}

void PWM_MainMenu::ChangeMenuCallback(PTK_CallbackReason) {
    Access->Destroy = true;
    // With no button pressed this is the size of Pages, and no panel turns.
    const int page = FirstActive(Access->Pages);
    for (const auto& pane : Access->Wm.List)
        if (pane->Type == PaneMainPanel && page < std::ssize(Access->Pages)) pane->Misc(page);
}
