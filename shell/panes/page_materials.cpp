// The page of the main panel that names, colours and deletes materials.
#include "shell/panes/main_panel.h"

namespace {

PWM_MainPanel& Panel() { return *PWM_MainPanel::Access; }
MaterialsPage& Page() { return Panel().Materials; }
MaterialList& Materials() { return Panel().Wm.Materials; }
int ShownMaterial() { return MaterialsPage::Shown(Panel().Wm); }

// Runs while a slider moves and when it is let go. The swatch and bars follow each call, but the
// material is written on the release alone unless Real is on, when it changes during the drag too.
void MatSliderCallback(PTK_CallbackReason reason) {
    Page().Tint();
    if (reason != ReasonRelease && !Page().Real->Active) return;
    Page().Edited(Materials(), ShownMaterial()) = Page().SliderColor();
    Panel().RedrawViews();
}

// Serves Diff, Spec and Real alike: the sliders that are not held are filled again from the
// material, so after a switch they show the colour that is now edited.
void MatSliderUpdateCallback(PTK_CallbackReason) { Page().Show(Panel().Wm); }

void MatDeleteCallback(PTK_CallbackReason) {
    Panel().Wm.Scene.DeleteMaterial(ShownMaterial());
    Page().Name->EndEditing();
    Panel().RedrawViews();
}

void MaterialNameCallback(PTK_CallbackReason) {
    Materials().SetName(ShownMaterial(), Page().Name->Text);
    Page().ShowOverflow();
}

void MatOpenListCallback(PTK_CallbackReason) { Panel().Wm.CreateMenu(MenuMaterials); }

}  // namespace

MaterialsPage::MaterialsPage(PTK_Window& window) {
    const Form page{window, &Box};
    Preview = page.Picture({5, 10, 80, 80}, Grey(0), BarIcon);
    Preview->Fill = true;
    Swatch = page.Plate({85, 30, 40, 40}, Grey(128));
    for (int k = 0; k < std::ssize(Channels); ++k)
        Channels[k] = page.Slider({125, 30 + 20 * k, 200, 20}, {0, 255, 192}, MatSliderCallback);
    Diff = page.Radio({325, 10, 50, 20}, "Diff", DiffOrSpec, true, MatSliderUpdateCallback);
    page.Radio({325, 30, 50, 20}, "Spec", DiffOrSpec, false, MatSliderUpdateCallback);
    Real = page.Toggle({85, 70, 40, 20}, "Real", false, MatSliderUpdateCallback);

    const Form row = Form{window, &Row}.Above();
    row.IconButton({0, 0, 20, 20}, BarIcon, MatOpenListCallback, ControlGrey);
    Name = row.Field({20, 0, 200, 20}, "MA:", MaterialNameCallback);
    // The material keeps no more of a name, so the field shows what it holds.
    Name->MaxLength = MaxNameLength;
    row.Button({220, 0, 20, 20}, "X", MatDeleteCallback);
    NameMessage = row.Caption({305, 0, 120, 20}, "", AlignLeft);
}

// The current object's material comes first; with no current object it is the Current one of the
// list. An id that the list does not hold gives 0, so callers get either a listed id or 0.
int MaterialsPage::Shown(const PWM& wm) {
    const int id = wm.Scene.CurrentID ? wm.Scene.MaterialID(wm.Scene.CurrentID) : wm.Materials.Current;
    return wm.Materials.Contains(id) ? id : 0;
}

void MaterialsPage::Show(PWM& wm) {
    const int id = Shown(wm);
    // A name that is being typed is the material's already, and keeps its cursor.
    if (Name->Text != wm.Materials.Name(id)) Name->SetText(wm.Materials.Name(id));
    if (!Name->Active) Name->Cursor = 0;  // a long name shows its start, as in the list
    ShowOverflow();
    // A slider that is held keeps its own value; otherwise a refresh in mid-drag would pull it
    // back to the material's colour while Real is off.
    for (int k = 0; k < std::ssize(Channels); ++k)
        if (!Channels[k]->Active) Channels[k]->CurrentValue = Edited(wm.Materials, id)[k];
    Tint();
    RenderPreview(wm.Materials.Diff(id), wm.Materials.Spec(id));
}

void MaterialsPage::ShowOverflow() {
    NameMessage->Text = Name->Overflowed ? "Name too long" : "";
    NameMessage->MarkDirty();
}

Rgb MaterialsPage::SliderColor() const {
    Rgb color;
    for (int k = 0; k < std::ssize(Channels); ++k) color[k] = Channels[k]->Value();
    return color;
}

// The swatch gets the full mix, while bar k shows its own channel alone: sliders at 200, 100 and
// 50 give bars of (200, 0, 0), (0, 100, 0) and (0, 0, 50).
void MaterialsPage::Tint() {
    Swatch->Color = SliderColor();
    Swatch->MarkDirty();
    for (int k = 0; k < std::ssize(Channels); ++k) {
        Channels[k]->BarColor = Grey(0);
        Channels[k]->BarColor[k] = Swatch->Color[k];
        Channels[k]->MarkDirty();
    }
}

void MaterialsPage::RenderPreview(Rgb diffuse, Rgb specular) {
    const std::array colors{diffuse, specular};
    // The exchange stores the new pair and hands back the old one, so one line both remembers the
    // colours and skips the trace when neither has changed. Show can thus run again without
    // tracing the same ball twice.
    if (std::exchange(Previewed, colors) == colors) return;

    constexpr int Size = 40, Lamp = 1, Ball = 1;
    PRT_RayTracer tracer(Size, Size);
    // One packet takes in the whole image, 40 * 40 = 1600 pixels, because RenderScene is called
    // just once below.
    tracer.PacketSize = Size * Size;
    tracer.Camera({0, -2, 1.4});
    tracer.CameraFocusPt({0, 0, 0});
    tracer.CameraFOV(52);
    tracer.ViewMatrix();
    tracer.MaxDepth(5);

    tracer.Lights->CreateLight(Lamp, LightSphere, {0.5, -2, 0.8});
    tracer.Lights->Radius(Lamp, 0.5);
    tracer.Lights->Intensity(Lamp, {1, 1, 1});
    tracer.Objects->CreateObject(Ball, ObjectSphere);
    tracer.Objects->Radius(Ball, 1);
    tracer.Objects->Diffuse(Ball, ToColor(diffuse));
    tracer.Objects->Specular(Ball, ToColor(specular));
    tracer.Objects->Reflective(Ball, true);

    tracer.RenderScene();
    Preview->Glyphic(PTK_Window::GlyphicRAW(tracer.Image.data(), Size, Size, FilterLinear));
}
