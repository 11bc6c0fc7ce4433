#include "shell/panes/main_panel.h"

PWM_MainPanel::PWM_MainPanel(PWM& wm, const Attachments& edges) : WithAccess(wm, PaneMainPanel, edges) {
    MinH = 25;
    HoverBar = Stretched(Form{Window}.Plate({0, 0, 0, 6}, PaneGrey), StretchWidth);
    HoverBar->Fixed = true;
    HoverBar->Layer = PTK_Base::TopLayer;  // content that is panned passes beneath it
    Refresh();
}

void PWM_MainPanel::Reshape() {
    // The whole pane is cleared, since a page may have left pixels where it no longer reaches, and so every
    // widget is drawn again, also where the layout was only tried and taken back.
    PWM_WidgetPane::Refresh();
    PWM_WidgetPane::Reshape();
}

void PWM_MainPanel::Misc(int page) {
    Page = PanelPage(page);
    ShowPage();
}

// Whatever a widget has done to the scene, every page of every main panel shows it afterwards.

ResponseFlags PWM_MainPanel::Key(int x, int y) {
    const ResponseFlags reply = PWM_WidgetPane::Key(x, y);
    Wm.RefreshType(PaneMainPanel);
    return reply;
}

ResponseFlags PWM_MainPanel::Mouse(int button, int state, int x, int y) {
    const ResponseFlags reply = PWM_WidgetPane::Mouse(button, state, x, y);
    Wm.RefreshType(PaneMainPanel);
    return reply;
}

void PWM_MainPanel::Refresh() {
    ObjectTools.Show(Wm.Scene);
    Materials.Show(Wm);
    Render.Show(*Wm.Tracer);
    ShowPage();
}

void PWM_MainPanel::ShowPage() {
    Primitives.Box.Visible = Page == PagePrimitives;
    Materials.Row.Visible = Page == PageMaterials;
    Materials.Box.Visible =
        Page == PageMaterials && (Wm.Materials.Current != 0 || MaterialsPage::Shown(Wm) != 0);
    ObjectTools.Box.Visible = Page == PageObjectTools && Wm.Scene.CurrentID != 0;
    Construction.Box.Visible = Page == PageConstruction;
    Render.Box.Visible = Page == PageRender;
    PWM_WidgetPane::Refresh();
}
