// The keys that work wherever the pointer is.
#include <algorithm>
#include <array>

#include "platform/key_table.h"
#include "shell/app/application.h"
#include "shell/popups/knot_menu.h"
#include "shell/popups/main_menu.h"

namespace {

bool IsGlobal(SDLKey key) {
    constexpr std::array Always = {SDLK_ESCAPE, SDLK_F1, SDLK_F2, SDLK_F3, SDLK_SPACE, SDLK_q,
                                   SDLK_e,      SDLK_n,  SDLK_x,  SDLK_l,  SDLK_k,     SDLK_t};
    // Without Shift, these two are the 3-D view's.
    if (key == SDLK_r || key == SDLK_b) return KeyTable::ShiftInMask();
    return std::ranges::count(Always, key) > 0;
}

}  // namespace

bool Application::GlobalKey(int x, int y) {
    if (!IsGlobal(KeyTable::KS.sym)) return false;
    // Each of them opens or closes something, which a held key must not do again.
    if (KeyTable::Repeated) return true;

    const bool shift = KeyTable::ShiftInMask(), ctrl = KeyTable::CtrlInMask();
    const auto menuForCurrentObject = [&](MenuType type) {
        if (Scene.CurrentID) CreateMenu(type);
    };
    switch (KeyTable::KS.sym) {
        case SDLK_ESCAPE: CloseSubstitutes(); break;
        case SDLK_F1: Substitute(x, y, PaneForLoading); break;
        case SDLK_F2: Substitute(x, y, PaneForSaving); break;
        case SDLK_F3: Substitute(x, y, PaneSceneNotes); break;
        case SDLK_q: CreateMenu(MenuQuit); break;
        case SDLK_e: menuForCurrentObject(MenuExtrude); break;
        case SDLK_n: menuForCurrentObject(MenuNumerics); break;
        case SDLK_r: menuForCurrentObject(MenuRebuild); break;
        case SDLK_b: menuForCurrentObject(MenuBlend); break;
        case SDLK_x: ctrl ? CreateMenu(MenuClearScene) : menuForCurrentObject(MenuDelete); break;
        case SDLK_l:
            if (shift) CreateMenu(MenuLoft);
            break;
        case SDLK_k:
            if (Scene.CurrentID) OpenPopup<PWM_KnotMenu>();
            break;
        case SDLK_SPACE:
            if (ctrl)
                DefaultLayout();
            else if (!PopupOpen())
                OpenPopup<PWM_MainMenu>();
            break;
        default: break;
    }
    return true;
}

void Application::CloseSubstitutes() {
    for (const auto& pane : List)
        if (pane->SubType) pane->Destroy = true;
    SelfDestructCheck();
}
