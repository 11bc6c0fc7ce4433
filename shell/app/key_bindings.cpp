// The keys that work wherever the pointer is.
#include <algorithm>
#include <functional>

#include "platform/key_table.h"
#include "shell/app/application.h"
#include "shell/popups/knot_menu.h"
#include "shell/popups/main_menu.h"

// The result says whether the key is kept from the panes, and `act` whether its action runs too.
// The result doesn't depend on `act`, nor on whether the action was refused: E without a current
// object is still taken.
bool Application::GlobalKey(int x, int y, bool act) {
    const bool shift = KeyTable::ShiftInMask(), ctrl = KeyTable::CtrlInMask();
    // The keys for the current object open nothing without one, and say so.
    const auto current = [&] { return Say(Scene.CurrentID ? Done : Refuse("there is no current object")); };
    const auto forCurrent = [&](MenuType type) {
        if (current()) CreateMenu(type);
    };
    const auto knotEditor = [&] {
        if (current()) OpenPopup<PWM_KnotMenu>();
    };
    const auto mainMenu = [&] {
        if (!PopupOpen()) OpenPopup<PWM_MainMenu>();
    };
    // Built anew on each call, because the actions refer to this call's pointer position and
    // modifiers. They must not be kept after it returns.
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
        {SDLK_e, [&] { forCurrent(MenuExtrude); }},
        {SDLK_n, [&] { forCurrent(MenuNumerics); }},
        {SDLK_r, [&] { forCurrent(MenuRebuild); }, /*NeedsShift=*/true},
        {SDLK_b, [&] { forCurrent(MenuBlend); }, /*NeedsShift=*/true},
        {SDLK_x, [&] { ctrl ? CreateMenu(MenuClearScene) : forCurrent(MenuDelete); }},
        {SDLK_l, [&] { shift ? CreateMenu(MenuLoft) : void(); }},
        {SDLK_k, knotEditor},
        {SDLK_t, [] {}},  // kept from the panes, and does nothing
        {SDLK_SPACE, [&] { ctrl ? DefaultLayout() : mainMenu(); }},
    };

    // The search goes by the key alone and stops at the first match, so a key needs a single row,
    // and a choice by Ctrl or Shift is made inside its action. Plain R returns false here and goes
    // on to the panes; plain L is taken and does nothing.
    const Binding* binding = std::ranges::find(bindings, KeyTable::KS.sym, &Binding::Key);
    if (binding == std::end(bindings) || (binding->NeedsShift && !shift)) return false;
    if (act) binding->Action();
    return true;
}

void Application::CloseSubstitutes() {
    for (const auto& pane : List)
        if (pane->SubType) pane->Discard();
    // Called once the loop is over, so that a change to List can't upset the walk through it.
    SelfDestructCheck();
}
