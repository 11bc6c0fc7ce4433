// The popup that gives the current object other degrees and other numbers of control points.
#include "shell/popups/menu.h"

void PWM_Menu::BuildRebuild() {
    const Form form = Dialog(AtPointer(250, 165), "Rebuild Menu");
    for (Direction dir : Directions) {
        const int y = dir == DirU ? 30 : 50;
        form.Caption({5, y, 50, 20}, dir == DirU ? "U Deg:" : "V Deg:", AlignLeft);
        form.Caption({5, y + 40, 50, 20}, dir == DirU ? "U CP#:" : "V CP#:", AlignLeft);

        // An order is one more than its degree: order 4 gives degree 3, and a slider that runs
        // from 1 to 6.
        const float degree = Wm.Scene.Order(Wm.Scene.CurrentID, dir) - 1,
                    count = Wm.Scene.Length(Wm.Scene.CurrentID, dir);
        // A direction with a single control point gets captions but no sliders, so
        // RebuildMenuCallback has to test both pointers before it reads them.
        if (count == 1) continue;
        Degrees[dir] = form.Slider({55, y, 190, 20}, {1, 2 * degree, degree}, nullptr);
        Counts[dir] = form.Slider({55, y + 40, 190, 20}, {1, 2 * count, count}, nullptr);
    }
    // The radio buttons and sliders have no callbacks: their state is read once, when Rebuild is
    // pressed.
    Spacings[ParamCentripetal] = form.Radio({5, 115, 100, 20}, "Centripetal", Spacing, true, nullptr);
    Spacings[ParamChord] = form.Radio({105, 115, 55, 20}, "Chord", Spacing, false, nullptr);
    Spacings[ParamUniversal] = form.Radio({160, 115, 85, 20}, "Universal", Spacing, false, nullptr);
    form.Button({5, 140, 240, 20}, "Rebuild", RebuildMenuCallback, BlueGrey);
}

void PWM_Menu::RebuildMenuCallback(PTK_CallbackReason) {
    // The sliders and buttons are read after this call, so Close must leave Access and its widgets
    // alive.
    Object_Manager& scene = Close();
    const auto count = [&](Direction dir) {
        return Access->Counts[dir] ? int(Access->Counts[dir]->Value()) : 1;
    };
    const auto order = [&](Direction dir) {
        // The cast drops any fraction, and the 1 turns the degree back into an order. Without a
        // slider the object keeps its order.
        return Access->Degrees[dir] ? int(Access->Degrees[dir]->Value()) + 1
                                    : scene.Order(scene.CurrentID, dir);
    };
    // The index of the active button is cast straight to a Parameterisation, so Spacings must stay
    // indexed by that enum.
    scene.Rebuild(scene.CurrentID, count(DirU), count(DirV), order(DirU), order(DirV),
                  Parameterisation(FirstActive(Access->Spacings)));
    Access->RedrawViews();
}
