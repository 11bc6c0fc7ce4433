// The popup in which the ray tracer's picture fills in, one packet on each pass of the event loop.
#include <cmath>
#include <cstdio>

#include "shell/popups/menu.h"
#include "shell/wm/idle.h"

void PWM_Menu::BuildRender() {
    PRT_RayTracer& tracer = *Wm.Tracer;
    // The button is the only way out, so in a small window the picture shrinks and the title goes first.
    constexpr int AroundX = 10, AroundY = 60;
    const double scale = std::clamp(
        std::min(double(W - AroundX) / tracer.Width, double(H - AroundY) / tracer.Height), 0.0, 1.0);
    const int imageW = std::lround(scale * tracer.Width), imageH = std::lround(scale * tracer.Height);
    const int width = std::min(tracer.Width + AroundX, W), height = imageH + AroundY;

    const Form form =
        Dialog({(W - width) / 2, std::min((H - height) / 2, H - height), width, height}, "Render Menu");
    Image = form.Picture({(width - imageW) / 2, 30, imageW, imageH}, Grey(0), BarIcon);
    Image->Fill = scale < 1;
    form.Button({5, height - 25, width - AroundX, 20}, "Cancel Render", RenderMenuCallback, BlueGrey);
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
