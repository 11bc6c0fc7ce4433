/*
 * Lists the knots of the object that was current when the popup opened, with a scroll bar where a
 * direction has too many to fit. Show copies knots from the object into the inputs; ApplyCallback
 * writes back only those that were retyped, then recalculates the object and closes the popup.
 * Both first ask StillFits and pass over a direction that no longer matches its column.
 */
#include "shell/popups/knot_menu.h"

#include "platform/format.h"

namespace {

// Eleven rows of 20 fill 220, the height of the scroll bar.
constexpr int MaxInputs = 11;

/// Around the pointer, but inside the screen; on a screen too small for it, at its top left corner.
Rect BoxNear(const PWM& wm) {
    const int x = wm.PointerX, y = wm.PointerY;
    // On a screen 1280 wide, a pointer at 1200 gives left 1020 and a box from 1015 to 1275; at 600
    // the box starts at 460, and at 100 it starts at 5.
    const int left = x + 260 > wm.ScreenW ? wm.ScreenW - 260 : x > 135 ? x - 135 : 10;
    const int top = y + 275 > wm.ScreenH ? wm.ScreenH - 275 : y > 35 ? y - 15 : 35;
    return {std::max(left, 10) - 5, std::max(top, 35) - 30, 260, 300};
}

}  // namespace

PWM_KnotMenu::PWM_KnotMenu(PWM& wm) : WithAccess(wm), Object(wm.Scene.CurrentID) {
    wm.Scene.ReCalcMarked();  // the knots may be due to be generated
    const Form form = Dialog(BoxNear(wm), "Knot Vector Editor");
    form.Button({5, 275, 250, 20}, "Apply", ApplyCallback, BlueGrey);

    for (Direction dir : Directions) {
        const int x = dir == DirU ? 5 : 130;
        Column& column = Columns[dir];
        column.Knots = KnotCount(dir);
        form.Plate({x, 30, 125, 20}, BlueGrey, dir == DirU ? "U Vector" : "V Vector");
        if (column.Knots > MaxInputs) {
            column.Scroll =
                form.ScrollBar({x + 105, 50, 20, 220}, dir == DirU ? UScrollBarCallback : VScrollBarCallback);
            column.Scroll->Step = 0.1f;
        }
        for (int row = 0; row < std::min(column.Knots, MaxInputs); ++row)
            column.Inputs.push_back(form.Field({x, 50 + 20 * row, 105, 20}, "", nullptr, LightGrey));
        Show(dir);
    }
}

int PWM_KnotMenu::KnotCount(Direction dir) const {
    return Wm.Scene.Order(Object, dir) + Wm.Scene.Length(Object, dir);
}

bool PWM_KnotMenu::StillFits(Direction dir) const {
    return Object == Wm.Scene.CurrentID && Columns[dir].Knots == KnotCount(dir);
}

void PWM_KnotMenu::Show(Direction dir, bool keepTyped) {
    if (!StillFits(dir)) return;
    // With 15 knots, 11 inputs and the bar at 0.5, First gives 2: the top input holds the knot of
    // index 2 and is labelled 3, as labels count from 1.
    for (int index = Columns[dir].First(); PTK_TextInput * input : Columns[dir].Inputs) {
        // After a scroll an input stands for another knot, so what was typed in it is dropped; a
        // refresh keeps it.
        if (!keepTyped) input->EndEditing();
        if (!keepTyped || !input->Retyped()) input->Value(Wm.Scene.Knot(Object, index, dir));
        input->Prefix = Format("%d:", ++index);
    }
}

void PWM_KnotMenu::Refresh() {
    for (Direction dir : Directions) Show(dir, /*keepTyped=*/true);
    PWM_Popup::Refresh();
}

void PWM_KnotMenu::ApplyCallback(PTK_CallbackReason) {
    Object_Manager& scene = Access->Wm.Scene;
    for (Direction dir : Directions) {
        if (!Access->StillFits(dir)) continue;
        for (int index = Access->Columns[dir].First();
             const PTK_TextInput* input : Access->Columns[dir].Inputs) {
            if (const auto knot = RetypedNumber(*input)) scene.Knot(Access->Object, index, dir, *knot);
            ++index;
        }
    }
    // Waits until both columns are written, so the object is recalculated once with all its new
    // knots.
    scene.Change(Access->Object);
    scene.ReCalcTssPts(Access->Object);
    Access->RedrawViews();
    Access->Destroy = true;
}
