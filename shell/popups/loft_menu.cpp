// The popup that lofts a surface through the picked objects.
#include "shell/popups/menu.h"

void PWM_Menu::BuildLoft() {
    const Form form = Dialog(AtPointer(200, 80), "Loft Surface Menu");
    form.Caption({10, 30, 130, 20}, "V Surface Degree:", AlignLeft);
    Inputs.emplace_back(form.Field({145, 30, 45, 20}, "", nullptr))->SetText("2");
    form.Button({5, 55, 190, 20}, "Loft Surface", LoftMenuCallback, BlueGrey);
}

void PWM_Menu::LoftMenuCallback(PTK_CallbackReason) {
    Object_Manager& scene = Close();
    const auto degree = TypedNumber(*Access->Inputs.front());
    if (!degree) return;
    // Whatever was typed must fit an int.
    scene.Loft(std::clamp<double>(*degree + 1.0, 0, scene.SelectionTotal()));
    Access->RedrawViews();
}
