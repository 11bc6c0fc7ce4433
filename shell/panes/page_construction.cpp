// The page of the main panel that opens the loft, blend and rebuild popups.
#include "shell/panes/main_panel.h"

namespace {

void LoftCallback(PTK_CallbackReason) { PWM_MainPanel::Access->Wm.CreateMenu(MenuLoft); }
void BlendCallback(PTK_CallbackReason) { PWM_MainPanel::Access->Wm.CreateMenu(MenuBlend); }
void RebuildCallback(PTK_CallbackReason) { PWM_MainPanel::Access->Wm.CreateMenu(MenuRebuild); }

}  // namespace

ConstructionPage::ConstructionPage(PTK_Window& window) {
    const Form page{window, &Inner};
    page.Button({0, 0, 100, 20}, "Loft", LoftCallback, BlueGrey);
    page.Button({0, 20, 100, 20}, "Blend", BlendCallback, BlueGrey);
    page.Button({0, 40, 100, 20}, "Rebuild", RebuildCallback, BlueGrey);
}
