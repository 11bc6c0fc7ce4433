// The page of the main panel that edits the current object.
#include "shell/panes/main_panel.h"

namespace {

ObjectToolsPage& Page() { return PWM_MainPanel::Access->ObjectTools; }
int Current() { return PWM_MainPanel::Access->Wm.Scene.CurrentID; }

/// The scene, for a change that the 3-D views will show.
Object_Manager& Edit() {
    PWM_MainPanel::Access->RedrawViews();
    return PWM_MainPanel::Access->Wm.Scene;
}

void CenterObjectCallback(PTK_CallbackReason) { Edit().UpdateCOR(Current(), 0, 0, 0); }
void CenterPointsCallback(PTK_CallbackReason) { Edit().CenterPoints(Current()); }
void SubdivideCallback(PTK_CallbackReason) { Edit().Subdivide(Current()); }
void AxesCallback(PTK_CallbackReason) { Edit().AxesToggle(Current(), Page().Axes->Active); }
// The weight slider has no callback of its own; its value reaches the scene only when Set Weight
// is pressed.
void WeightCallback(PTK_CallbackReason) { Edit().ChangeWeight(Current(), Page().Weight->Value()); }
void NormalsCallback(PTK_CallbackReason) { Edit().ShowNormals = Page().Normals->Active; }
void NormalLengthCallback(PTK_CallbackReason) { Edit().NormalLength = Page().NormalLength->Value(); }

// A degree is the order less one, so order 4 shows as 3. Order 1 or 0 shows as 1, the lowest value
// of the sliders.
int ShownDegree(const Object_Manager& scene, Direction dir) {
    return std::max(scene.Order(scene.CurrentID, dir) - 1, 1);
}

template <Direction Dir>
void DegreeCallback(PTK_CallbackReason reason) {
    // Setting an order makes the knots uniform, even if it is the order that the object has.
    const Object_Manager& scene = PWM_MainPanel::Access->Wm.Scene;
    const int degree = Page().Degrees[Dir]->Value();
    // Acts on the release alone, so a drag through several degrees makes one change. The order is
    // the degree plus one, but no more than the direction has points: degree 3 over 3 points asks
    // for 4 and gets 3.
    if (reason == ReasonRelease && degree != ShownDegree(scene, Dir))
        Edit().ChangeOrder(Current(), std::min(degree + 1, scene.Length(Current(), Dir)), Dir);
}

// Shared by the three mirror buttons; the one that is Active while the call runs names the axis.
void MirroringCallback(PTK_CallbackReason) {
    for (Axis axis : {AxisX, AxisY, AxisZ})
        if (Page().Mirrors[axis]->Active) Edit().MirrorObject(Current(), axis);
}

}  // namespace

ObjectToolsPage::ObjectToolsPage(PTK_Window& window, const Object_Manager& scene) {
    const Form page{window, &Box};
    page.Button({10, 50, 150, 20}, "Center Object", CenterObjectCallback);
    page.Button({10, 70, 150, 20}, "Center Points", CenterPointsCallback);
    page.Button({10, 110, 150, 20}, "Subdivide", SubdivideCallback);
    Axes = page.Toggle({10, 130, 150, 20}, "Axes", false, AxesCallback);

    page.Button({185, 50, 150, 20}, "Set Weight", WeightCallback, BlueGrey);
    Weight = page.Slider({185, 70, 150, 20}, {0, 10, 1, 1}, nullptr);
    Normals = page.Toggle({185, 110, 150, 20}, "Normals", scene.ShowNormals, NormalsCallback, BlueGrey);
    NormalLength = page.Slider({185, 130, 150, 20}, {0.1f, 10, scene.NormalLength, 1}, NormalLengthCallback);

    page.Caption({360, 30, 150, 20}, "Degree");
    // The range of 1 to 1 holds only until Show sets the maximum from the current object.
    Degrees[DirU] = page.Slider({360, 50, 150, 20}, {1, 1, 1}, DegreeCallback<DirU>);
    // A group of its own lets Show hide this slider without the one for U.
    Degrees[DirV] = Form{window, &VDegree}.Slider({360, 70, 150, 20}, {1, 1, 1}, DegreeCallback<DirV>);
    page.Caption({360, 110, 150, 20}, "Surface Mirroring");
    Mirrors[AxisX] = page.Button({360, 130, 50, 20}, "X", MirroringCallback);
    Mirrors[AxisY] = page.Button({410, 130, 50, 20}, "Y", MirroringCallback);
    Mirrors[AxisZ] = page.Button({460, 130, 50, 20}, "Z", MirroringCallback);
}

void ObjectToolsPage::Show(const Object_Manager& scene) {
    Axes->Active = scene.AxesShown(scene.CurrentID);
    for (Direction dir : Directions) {
        if (!Degrees[dir]->Active) Degrees[dir]->CurrentValue = ShownDegree(scene, dir);
        // A direction of n points takes a degree of at most n - 1, so 4 points allow 3.
        Degrees[dir]->Max(scene.Length(scene.CurrentID, dir) - 1);
    }
    // A curve has a single point in V, and so no V degree to set.
    VDegree.Visible = scene.Length(scene.CurrentID, DirV) > 1;
}
