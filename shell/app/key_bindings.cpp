// The keys that work wherever the pointer is.
#include "platform/key_table.h"
#include "shell/app/application.h"
#include "shell/popups/knot_menu.h"
#include "shell/popups/main_menu.h"

bool Application::GlobalKey(int x, int y) {
    const bool shift = KeyTable::ShiftInMask(), ctrl = KeyTable::CtrlInMask();
    const auto menuForCurrentObject = [&](MenuType type) {
        if (Scene.CurrentID) CreateMenu(type);
    };

    // Without Shift, these two are the 3-D view's.
    if (!shift && (KeyTable::KS.sym == SDLK_r || KeyTable::KS.sym == SDLK_b)) return false;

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
        case SDLK_t: break;
        default: return false;
    }
    return true;
}

void Application::CloseSubstitutes() {
    for (const auto& pane : List)
        if (pane->SubType) pane->Destroy = true;
    SelfDestructCheck();
}
