// The keys that work wherever the pointer is.
#include <algorithm>
#include <functional>

#include "platform/key_table.h"
#include "shell/app/application.h"
#include "shell/popups/knot_menu.h"
#include "shell/popups/main_menu.h"

bool Application::GlobalKey(int x, int y) {
    const bool shift = KeyTable::ShiftInMask(), ctrl = KeyTable::CtrlInMask();
    const auto menuIf = [&](bool wanted, MenuType type) {
        if (wanted) CreateMenu(type);
    };
    const auto knotEditor = [&] {
        if (Scene.CurrentID) OpenPopup<PWM_KnotMenu>();
    };
    const auto mainMenu = [&] {
        if (!PopupOpen()) OpenPopup<PWM_MainMenu>();
    };
    const struct Binding {
        SDLKey Key;
        std::function<void()> Action;
        bool NeedsShift = false;  ///< Without it, the key is the 3-D view's.
    } bindings[] = {
        {SDLK_ESCAPE, [&] { CloseSubstitutes(); }},
        {SDLK_F1, [&] { Substitute(x, y, PaneForLoading); }},
        {SDLK_F2, [&] { Substitute(x, y, PaneForSaving); }},
        {SDLK_F3, [&] { Substitute(x, y, PaneSceneNotes); }},
        {SDLK_q, [&] { CreateMenu(MenuQuit); }},
        {SDLK_e, [&] { menuIf(Scene.CurrentID, MenuExtrude); }},
        {SDLK_n, [&] { menuIf(Scene.CurrentID, MenuNumerics); }},
        {SDLK_r, [&] { menuIf(Scene.CurrentID, MenuRebuild); }, /*NeedsShift=*/true},
        {SDLK_b, [&] { menuIf(Scene.CurrentID, MenuBlend); }, /*NeedsShift=*/true},
        {SDLK_x, [&] { ctrl ? CreateMenu(MenuClearScene) : menuIf(Scene.CurrentID, MenuDelete); }},
        {SDLK_l, [&] { menuIf(shift, MenuLoft); }},
        {SDLK_k, knotEditor},
        {SDLK_t, [] {}},  // kept from the panes, and does nothing
        {SDLK_SPACE, [&] { ctrl ? DefaultLayout() : mainMenu(); }},
    };

    const Binding* binding = std::ranges::find(bindings, KeyTable::KS.sym, &Binding::Key);
    if (binding == std::end(bindings) || (binding->NeedsShift && !shift)) return false;
    binding->Action();
    return true;
}

void Application::CloseSubstitutes() {
    for (const auto& pane : List)
        if (pane->SubType) pane->Destroy = true;
    SelfDestructCheck();
}
