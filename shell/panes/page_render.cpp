// The page of the main panel with the settings of the ray tracer.
#include "shell/panes/main_panel.h"

namespace {

RenderPage& Page() { return PWM_MainPanel::Access->Render; }
PRT_RayTracer& Tracer() { return *PWM_MainPanel::Access->Wm.Tracer; }

/// Every render page shows what one of them has set, also while it is being dragged there.
void ShowEverywhere() {
    PWM& wm = PWM_MainPanel::Access->Wm;
    // The settings live in the one tracer of the window manager, not in the pages, so each page is
    // filled from there. The test of Type must come before the cast, as the list can hold panes of
    // other classes.
    for (const auto& pane : wm.List)
        if (pane->Type == PaneMainPanel) static_cast<PWM_MainPanel&>(*pane).Render.Show(*wm.Tracer);
    wm.UpdateType(PaneMainPanel);
}

void RenderCallback(PTK_CallbackReason) { PWM_MainPanel::Access->Wm.CreateMenu(MenuRender); }
void RPPCallback(PTK_CallbackReason) {
    // The radios stand in order of their side, so the second, labelled 4, has index 1 and sets 2
    // by 2 samples.
    Tracer().SamplesX = Tracer().SamplesY = FirstActive(Page().Samples) + 1;
    ShowEverywhere();
}
void ThreadsCallback(PTK_CallbackReason) {
    Tracer().Threads = FirstActive(Page().Threads) + 1;
    ShowEverywhere();
}
void RenderSizeCallback(PTK_CallbackReason) {
    // One slider sets both sides, so the image is square.
    Tracer().Size(Page().Size->Value(), Page().Size->Value());
    ShowEverywhere();
}

// Size and time are two ways to bound a packet, and the slider let go last decides: this one turns
// timing off, PacketTimeCallback turns it on.
void PacketSizeCallback(PTK_CallbackReason) {
    Tracer().PacketSize = Page().PacketSize->Value();
    Tracer().TimedPackets = false;
    ShowEverywhere();
}

void PacketTimeCallback(PTK_CallbackReason) {
    Tracer().PacketTime = Page().PacketTime->Value();
    Tracer().TimedPackets = true;
    ShowEverywhere();
}

}  // namespace

RenderPage::RenderPage(PTK_Window& window) {
    const Form page{window, &Box};
    page.Button({10, 10, 160, 30}, "Render", RenderCallback, BlueGrey)->CallbackMask = MaskRelease;
    // The side counts from 1: the first radio stands at x 10 with label 1, the second at 50 with
    // label 4.
    for (int side = 1; side <= std::ssize(Samples); ++side)
        Samples[side - 1] = page.Radio({40 * side - 30, 40, 40, 16}, std::to_string(side * side),
                                       SampleCounts, side == 1, RPPCallback);

    page.Caption({190, 10, 150, 25}, "Thread Count");
    Threads = {page.Radio({190, 35, 75, 20}, "1", ThreadCounts, false, ThreadsCallback),
               page.Radio({265, 35, 75, 20}, "2", ThreadCounts, true, ThreadsCallback)};

    page.Caption({10, 70, 150, 20}, "Packet Size");
    page.Caption({10, 90, 150, 20}, "Packet Time");
    PacketSize = page.Slider({190, 70, 150, 20}, {16, 1024, 64}, PacketSizeCallback);
    PacketTime = page.Slider({190, 90, 150, 20}, {0.1f, 2, 1, 1}, PacketTimeCallback);
    // These two call back on the release alone, so a drag sets the value and the packet mode just
    // once, at its end.
    PacketSize->CallbackMask = PacketTime->CallbackMask = MaskRelease;

    page.Caption({360, 10, 150, 25}, "Render Size");
    Size = page.Slider({360, 35, 150, 20}, {128, 512, 320}, RenderSizeCallback);
}

void RenderPage::Show(const PRT_RayTracer& tracer) {
    // SamplesX stands for both counts, as RPPCallback sets them equal.
    for (int k = 0; k < std::ssize(Samples); ++k) Samples[k]->Active = tracer.SamplesX == k + 1;
    for (int k = 0; k < std::ssize(Threads); ++k) Threads[k]->Active = tracer.Threads == k + 1;
    // A slider that is held shows where it is being taken.
    if (!PacketSize->Active) PacketSize->Show(tracer.PacketSize);
    if (!PacketTime->Active) PacketTime->Show(tracer.PacketTime);
    if (!Size->Active) Size->Show(tracer.Width);
    // Active was written directly above, so the radios are marked for drawing here, as the sliders
    // are below.
    for (PTK_Button* radio : Samples) radio->MarkDirty();
    for (PTK_Button* radio : Threads) radio->MarkDirty();
    for (PTK_Slider_Horz* slider : {PacketSize, PacketTime, Size}) slider->MarkDirty();
}
