/*
 * Lays out the panel's pictures and its table of settings, and carries what the user sets there
 * into the scene. The constructor only reads the scene; after that, values go the other way, from
 * a widget through its callback to the scene. The callbacks reach the panel through Access and
 * read the widgets by the pointers that the constructor stored. Those that change how the scene
 * looks end with RedrawViews.
 */
#include "shell/panes/control_panel.h"

namespace {

/// A place in the table of settings, measured from the bottom left of the panel.
constexpr Rect Cell(int column, int row) { return {25 + 125 * column, 83 - 16 * row, 125, 16}; }

}  // namespace

PWM_ControlPanel::PWM_ControlPanel(PWM& wm, const Attachments& edges)
    : WithAccess(wm, PaneControlPanel, edges) {
    // DefaultLayout puts the upper bar at this same height, so the panel starts out at its
    // minimum.
    MinH = StripHeight;
    Captures = false;

    const Form strip = Form{Window}.Anchored(AnchorBottom);
    HoverBar = Stretched(strip.Picture({0, 0, 0, StripHeight}, PaneGrey, BannerIcon), StretchWidth);
    strip.Above().Picture({5, 0, StripHeight, StripHeight}, PaneGrey, EmblemIcon)->Bevel = false;

    // The widgets start from the settings in force, which the panel changes but doesn't keep. "T" starts off,
    // so the sliders hold the background.
    const Object_Manager& scene = wm.Scene;
    const Form form = Form{Window}.Anchored(AnchorLeft | AnchorBottom);
    const auto channel = [&](int k) { return SliderRange{0, 1, scene.BGColor[k], 2}; };
    form.Caption(Cell(0, 0), "BG/Grid Color");
    Red = form.Slider(Cell(0, 1), channel(0), MBCCallback, {255, 0, 0});
    Green = form.Slider(Cell(0, 2), channel(1), MBCCallback, {0, 255, 0});
    Blue = form.Slider(Cell(0, 3), channel(2), MBCCallback, {0, 0, 255});
    // It sits in the 25 units left of the first column, level with the blue slider: row 3 is at 83
    // - 48 = 35. With no callback, switching it changes no colour by itself; MBCCallback reads it
    // when a slider next reports.
    ForGrid = form.Toggle({5, 35, 20, 16}, "T", false, nullptr);

    form.Caption(Cell(1, 0), "Trackball Speed");
    TrackballSpeed =
        form.Slider(Cell(1, 1), {0.5f, 2, scene.TrackballSpeed, 2}, TrackballSpeedCallback, Grey(255));
    form.Caption(Cell(1, 2), "Trackball Type");
    VirtualSphere =
        form.Toggle(Cell(1, 3), "Trackball Toggle", scene.TrackballToggle, TrackballToggleCallback);

    form.Caption(Cell(2, 0), "Tesselation");
    Tessellation =
        form.Slider(Cell(2, 1), {2, Object_Manager::MaxTess, 40}, TesselationCallback, {160, 144, 128});
    form.Caption(Cell(2, 2), "Face Rendering");
    Smooth = form.Toggle(Cell(2, 3), "Smooth Shading", scene.SmoothShading, SmoothCallback);

    form.Caption(Cell(3, 0), "Field of View");
    FieldOfView = form.Slider(Cell(3, 1), {30, 120, scene.FieldOfView}, FOVAngleCallback, Grey(255));
}

// Serves all three sliders, and writes the whole colour whichever of them moved. Switching "T"
// doesn't move the sliders, so the first change afterwards also carries over the other two values:
// with the sliders at 0, 0, 0 and red drawn to 0.5, the grid becomes 0.5, 0, 0, whatever it was.
void PWM_ControlPanel::MBCCallback(PTK_CallbackReason) {
    Object_Manager& scene = Access->Wm.Scene;
    // This has to be a reference: a copy would take the new colour and leave the scene as it was.
    auto& color = Access->ForGrid->Active ? scene.GridColor : scene.BGColor;
    color = {Access->Red->Value(), Access->Green->Value(), Access->Blue->Value()};
    Access->RedrawViews();
}

// No redraw here or in the next callback: both settings concern how the trackball answers, not
// what is in the picture.
void PWM_ControlPanel::TrackballSpeedCallback(PTK_CallbackReason) {
    Access->Wm.Scene.TrackballSpeed = Access->TrackballSpeed->Value();
}

void PWM_ControlPanel::TrackballToggleCallback(PTK_CallbackReason) {
    Access->Wm.Scene.TrackballToggle = Access->VirtualSphere->Active;
}

void PWM_ControlPanel::TesselationCallback(PTK_CallbackReason reason) {
    // The whole scene is evaluated again, which is too much for every step of a drag.
    if (reason != ReasonRelease) return;
    // During a drag the scene keeps its old tessellation; it gets just the value at which the
    // slider is let go.
    Access->Wm.Scene.ChangeTess(Access->Tessellation->Value());
    Access->RedrawViews();
}

void PWM_ControlPanel::SmoothCallback(PTK_CallbackReason) {
    Access->Wm.Scene.Smooth(Access->Smooth->Active);
    Access->RedrawViews();
}

// Unlike the tessellation, this follows the slider through a drag, as it sets one number and
// redraws.
void PWM_ControlPanel::FOVAngleCallback(PTK_CallbackReason) {
    Access->Wm.Scene.FieldOfView = Access->FieldOfView->Value();
    Access->RedrawViews();
}
