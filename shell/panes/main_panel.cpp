#include "shell/panes/main_panel.h"

PWM_MainPanel::PWM_MainPanel(PWM& wm, const Attachments& edges) : WithAccess(wm, PaneMainPanel, edges) {
    MinH = 25;
    HoverBar = Stretched(Form{Window}.Plate({0, 0, 0, 6}, PaneGrey), StretchWidth);
    HoverBar->Fixed = true;
    Refresh();
}

void PWM_MainPanel::Reshape() {
    Window.Clear = BothBuffers;
    PWM_WidgetPane::Reshape();
}

void PWM_MainPanel::Misc(int page) {
    Page = PanelPage(page);
    ShowPage();
}

void PWM_MainPanel::Refresh() {
    const int material = Wm.Scene.MaterialID(Wm.Scene.CurrentID);
    ObjectTools.ShowDegrees(Wm.Scene);
    Materials.SetSliders(Materials.Edited(Wm.Materials, material));
    if (!Materials.Name->Active) Materials.Name->SetText(Wm.Materials.GetName(material));
    ShowPage();
}

void PWM_MainPanel::ShowPage() {
    Primitives.Box.Visible = Page == PagePrimitives;
    Materials.Row.Visible = Page == PageMaterials;
    Materials.Box.Visible = Page == PageMaterials && Wm.Materials.Current != 0;
    ObjectTools.Box.Visible = Page == PageObjectTools && Wm.Scene.CurrentID != 0;
    Construction.Box.Visible = Page == PageConstruction;
    Render.Box.Visible = Page == PageRender;
    PWM_WidgetPane::Refresh();
}
