// The popup in which the ray tracer's picture fills in, one packet on each pass of the event loop.
#include <cstdio>

#include "shell/popups/menu.h"
#include "shell/wm/idle.h"

void PWM_Menu::BuildRender() {
    PRT_RayTracer& tracer = *Wm.Tracer;
    const int width = tracer.Width + 10, height = tracer.Height + 60;
    const Form form = Dialog({(W - width) / 2, (H - height) / 2, width, height}, "Render Menu");
    Image = form.Picture({5, 30, tracer.Width, tracer.Height}, Grey(0), BarIcon);
    form.Button({5, height - 25, tracer.Width, 20}, "Cancel Render", RenderMenuCallback, BlueGrey);
    CloseOnLeave = false;

    tracer.Reset();
    RenderStart = std::chrono::steady_clock::now();
    PIdle::Start(RenderScene, this);
}

void PWM_Menu::RenderScene() {
    auto& popup = static_cast<PWM_Menu&>(*PIdle::Owner);
    if (popup.RenderDone) {
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - popup.RenderStart;
        std::printf("time: %f\n", elapsed.count());
        return PIdle::Stop();
    }

    PRT_RayTracer& tracer = *popup.Wm.Tracer;
    popup.RenderDone = tracer.RenderScene();
    popup.Image->Glyphic(
        PTK_Window::GlyphicRAW(tracer.Image.data(), tracer.Width, tracer.Height, FilterNearest));
    popup.Wm.UpdateType(PanePopup);
    popup.Wm.Update();
}

void PWM_Menu::RenderMenuCallback(PTK_CallbackReason) {
    PIdle::Stop();
    Close();
}
