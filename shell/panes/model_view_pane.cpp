#include "shell/panes/model_view_pane.h"

#include "platform/format.h"
#include "platform/key_table.h"
#include "shell/wm/idle.h"
#include "shell/wm/pane_canvas.h"
#include "viewport/cursors.h"

namespace {

constexpr int ButtonSize = PWM_ModelView::ToolbarHeight;

}  // namespace

PWM_ModelView::PWM_ModelView(PWM& wm, const Attachments& edges)
    : WithAccess(wm, PaneModelView, edges), View(&wm.Scene) {
    MinH = ToolbarHeight;
    View.Init();

    HoverBar = Status = Stretched(Form{Window}.Plate({0, 0, 0, ToolbarHeight}, PaneGrey), StretchWidth);
    Status->Align = AlignLeft;

    const Form tools = Form{Window, &Tools}.Above();
    tools.IconButton({0, 0, ButtonSize, ButtonSize}, TranslateIcon, TranslateCallback)->CallbackMask =
        MaskPress | MaskRelease | MaskDrag;
    tools.IconButton({ButtonSize, 0, ButtonSize, ButtonSize}, ZoomIcon, ZoomCallback)->CallbackMask =
        MaskPress | MaskRelease;
}

void PWM_ModelView::Reshape() {
    View.Reshape(ViewArea().W, ViewArea().H);
    View.Viewport = ToViewport(Wm, ViewArea());
    View.Identity = {ID, Wm.Layouts};
    Window.ScreenSize(W, ToolbarHeight);
    Tools.DX = (W - 2 * ButtonSize) / 2;
}

void PWM_ModelView::Update() {
    // Every view's bar shows where the transform has got, whichever view takes its steps, until it ends.
    if (Wm.Scene.Transform.Kind() && !Wm.Scene.Mode(ModeEdit))
        ShowTransform();
    else if (!Status->Text.empty())
        ShowStatus("");
    {
        const PaneCanvas canvas(*this, ViewArea());
        View.Draw();
    }
    const PaneCanvas canvas(*this, ToolArea());
    Window.Draw();
}

void PWM_ModelView::Active(bool inside) {
    PWM_WidgetPane::Active(inside);
    Cursors::SetCursor(inside && Wm.Scene.Mode(ModeEdit) ? CursorHollowCross : CursorArrow);
}

ResponseFlags PWM_ModelView::Key(int x, int y) {
    // A step of this view's camera, which a held key takes again at each repeat, is this view's alone. Any
    // other key may change what every view shows: vertex editing, the selected points, a copy, the transform
    // that every bar shows.
    if (ModelView::KeySteps())
        Count = BothBuffers;
    else
        RedrawViews();
    const ResponseFlags reply = View.Key(x - X, y - Y);
    Wm.RefreshType(PaneMainPanel);
    return reply;
}

ResponseFlags PWM_ModelView::Mouse(int button, int state, int x, int y) {
    // A drag belongs to the button that began it: until that one is let go, the others mean nothing to the
    // view or to its toolbar.
    if (Holder && button != Holder) return ResponseNone;
    Holder = state == SDL_PRESSED ? button : 0;
    CurX = x;
    CurY = PressY = y;
    ShowStatus("");

    // The toolbar hears of every button, so that a release anywhere lets go of its own.
    Deliver(PTK_Event::Mouse(button, state == SDL_PRESSED, x, y - ToolbarTop()), BothBuffers);
    if (IsForView(y)) View.Mouse(button, state, x, y);

    // A press may have picked something, and so may the release of a rubber band.
    RedrawViews();
    Wm.RefreshType(PaneMainPanel);
    if (state == SDL_RELEASED) return ResponseRelease;

    if (IsZoomDrag()) PIdle::Start(ZoomIdle, this);
    return ResponseCapture;
}

ResponseFlags PWM_ModelView::Motion(int x, int y) {
    CurX = x;
    CurY = y;
    Count = NextPass;
    if (IsZoomDrag()) {
        View.MouseZoom(CurY - PressY);
        return ResponseNone;
    }
    if (IsForView(y)) View.Motion(x, y);
    if (y > ToolbarTop() || Panning) Deliver(PTK_Event::Motion(x, y - ToolbarTop()), NextPass);
    return ResponseNone;
}

void PWM_ModelView::Passive(int x, int y) {
    if (View.Passive(x, y)) RedrawViews();
}

void PWM_ModelView::CaptureEnded() {
    Holder = 0;
    PWM_WidgetPane::CaptureEnded();
    View.EndDrag();
    PIdle::Stop();
}

bool PWM_ModelView::ActsDuringTransforms(int button, int, int y) const {
    return IsForView(y) && (button != SDL_BUTTON_LEFT || View.LeftPressSteers());
}

bool PWM_ModelView::IsZoomDrag() const { return Holder == SDL_BUTTON_MIDDLE && KeyTable::CtrlInMask(); }

void PWM_ModelView::ShowStatus(std::string_view text) {
    Tools.Visible = text.empty();
    // As much as the bar has room for, rather than nothing.
    Status->Text = PTK_Text::Cut(Status->Bounds(), text);
    Status->MarkDirty();
}

void PWM_ModelView::ShowTransform() {
    const Object_Manager& scene = Wm.Scene;
    const int id = scene.CurrentID;
    const auto show = [&](const char* name, auto value) {
        ShowStatus(Format("%s: X:%.3f, Y:%.3f, Z:%.3f", name, value(AxisX), value(AxisY), value(AxisZ)));
    };
    if (scene.Mode(ModeGrab)) show("Loc", [&](Axis axis) { return scene.GetCOR(id, axis); });
    if (scene.Mode(ModeRotate)) show("Rot", [&](Axis axis) { return scene.GetROT(id, axis); });
    if (scene.Mode(ModeSize)) show("Size", [&](Axis axis) { return scene.GetSIZ(id, axis); });
}

void PWM_ModelView::TranslateCallback(PTK_CallbackReason reason) {
    // A release over the button that ends some other drag is no step of a pan.
    if (reason != ReasonPress && !Access->Panning) return;
    Access->Panning = reason != ReasonRelease;
    Access->View.MouseTranslate(Access->CurX, Access->CurY, /*start=*/reason == ReasonPress);
}

void PWM_ModelView::ZoomCallback(PTK_CallbackReason reason) {
    if (reason == ReasonPress)
        PIdle::Start(ZoomIdle, Access);
    else
        PIdle::Stop();
}

void PWM_ModelView::ZoomIdle() {
    auto& pane = static_cast<PWM_ModelView&>(*PIdle::Owner);
    pane.Count = NextPass;
    pane.View.MouseZoom(pane.CurY - pane.PressY);
}
