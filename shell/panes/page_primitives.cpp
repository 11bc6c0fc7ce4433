// The page of the main panel that creates objects.
#include "shell/panes/main_panel.h"

namespace {

constexpr std::array<const char*, PrimitiveCount> Names = {"NURBS Curve", "NURBS Surface", "NURBS Circle",
                                                           "NURBS Tube",  "NURBS Torus",   "NURBS Sphere"};

void PrimitiveCallback(PTK_CallbackReason) {
    PWM_MainPanel& panel = *PWM_MainPanel::Access;
    // Any mouse button calls back, but only the left one presses.
    if (const int code = FirstActive(panel.Primitives.Buttons); code < PrimitiveCount) {
        Object_Manager& scene = panel.Wm.Scene;
        scene.DeactivateAllo();
        scene.CurrentID = scene.CreatePrimitive(PrimitiveCode(code));
    }
    panel.RedrawViews();
}

}  // namespace

PrimitivesPage::PrimitivesPage(PTK_Window& window) {
    const Form page{window, &Inner};
    for (int code = 0; code < PrimitiveCount; ++code)
        Buttons[code] =
            page.Button({150 + 150 * (code / 3), 20 * (code % 3), 150, 20}, Names[code], PrimitiveCallback);
}
