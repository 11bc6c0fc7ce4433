// Where the random user points. Whatever isn't there to aim at gives some other place.
#include "core/math/plexara_math.h"
#include "shell/panes/model_view_pane.h"
#include "tests/random_input/random_user.h"

// One spot in ten is a corner. Of the others one in five, or 18% of the total, comes from the
// grown window and so may lie outside the real one.
Spot RandomUser::Anywhere() {
    constexpr int Beyond = 100;
    const Rect window{0, 0, Wm.ScreenW, Wm.ScreenH};
    if (OneIn(10)) return {AnyOf(std::array{0, window.W - 1}), AnyOf(std::array{0, window.H - 1})};
    return In(OneIn(5) ? window.Grown(Beyond) : window);
}

Spot RandomUser::InPane(PaneType type) {
    const auto panes = Panes(type);
    return panes.empty() ? Anywhere() : In(AnyOf(panes)->Bounds());
}

Spot RandomUser::OnWidget() {
    std::vector<ShownWidget> widgets = Widgets();
    std::erase_if(widgets, [](const ShownWidget& shown) { return shown.Widget->Type == WidgetLabel; });
    if (widgets.empty()) return Anywhere();
    const ShownWidget shown = AnyOf(widgets);
    // Seven times in eight a slider is taken by its knob, since a spot anywhere in its box would
    // often miss that.
    return shown.Widget->Type == WidgetSlider && !OneIn(8) ? shown.Knob() : In(shown.Box);
}

Spot RandomUser::OnScreen(Point3d point) {
    if (Panes(PaneModelView).empty()) return Anywhere();
    const auto& pane = Pane<PWM_ModelView>(PaneModelView);
    const ModelView& view = pane.View;
    const Point3d eye = view.ViewMatrix * (point + view.Pan);
    const double depth = -view.Distance - (view.Orthographic ? 0 : eye.z);
    // Pixels per unit at the point's depth. With a height of 600, a field of view of 90 degrees
    // and a depth of 10 this is 30, so an eye.x of 2 lies 60 pixels right of the middle.
    const double scale = view.Height / (2 * depth * std::tan(PlexaraMath::DtoR(Scene.FieldOfView) / 2));
    const double x = view.Width / 2.0 + scale * eye.x, y = view.Height / 2.0 - scale * eye.y;
    // Tested before the conversion to int, which is undefined for values out of its range. A depth
    // of zero gives infinity or NaN, which fails here too.
    const bool inSight = x >= 0 && x < view.Width && y >= 0 && y < view.Height;
    return inSight ? Spot{pane.X + int(x), pane.Y + int(y)} : In(pane.Bounds());
}

Spot RandomUser::OnObject(int id) {
    const auto mesh = Scene.WCTssPts(id);
    if (mesh.empty()) return Anywhere();
    if (!Scene.Mode(ModeEdit)) return OnScreen(AnyOf(mesh));
    // In edit mode the targets are the control points, numbered straight through both directions.
    const int i = Below(Scene.Length(id, DirU) * Scene.Length(id, DirV));
    return OnScreen({Scene.CP(id, i, AxisX), Scene.CP(id, i, AxisY), Scene.CP(id, i, AxisZ)});
}

Spot RandomUser::OnAnything() {
    // Widgets get three of the eight numbers, 5 to 7.
    switch (Below(8)) {
        case 0: return Anywhere();
        case 1: return InPane(PaneBar);
        case 2: return Near(Pointer, 30);
        case 3: return OnObject(Scene.CurrentID);
        case 4: return OnObject(Scene.ObjNum() ? AnyOf(Scene.GetIDS()) : 0);
        default: return OnWidget();
    }
}
