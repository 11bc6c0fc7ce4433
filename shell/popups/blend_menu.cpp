// The popup that blends a surface between two flagged edges.
#include "shell/popups/menu.h"

void PWM_Menu::BuildBlend() {
    const Form form = Dialog(AtPointer(200, 80), "Surface Blending Menu");
    form.Caption({10, 30, 130, 20}, "Twist Surface:", AlignLeft);
    Twist = form.Toggle({150, 30, 20, 20}, "", false, nullptr, BlueGrey);
    form.Button({5, 55, 190, 20}, "Blend Surfaces", BlendMenuCallback, BlueGrey);
}

void PWM_Menu::BlendMenuCallback(PTK_CallbackReason) {
    Close().Blend(Access->Twist->Active);
    Access->RedrawViews();
}
