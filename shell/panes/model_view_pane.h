// The pane that shows the scene: a 3-D view above a toolbar with a status text and buttons to pan and zoom.
#pragma once

#include "shell/wm/widget_pane.h"
#include "viewport/model_view.h"

class PWM_ModelView final : public WithAccess<PWM_ModelView> {
public:
    static constexpr int ToolbarHeight = 25;

    ModelView View;
    PTK_Label* Status;

    PWM_ModelView(PWM& wm, const Attachments& edges);

    void Update() override;
    void Reshape() override;
    ResponseFlags Key(int x, int y) override;
    ResponseFlags Mouse(int button, int state, int x, int y) override;
    ResponseFlags Motion(int x, int y) override;
    void Passive(int x, int y) override;
    void Active(bool inside) override;
    void CaptureEnded() override;
    bool ActsAgainWhenHeld() const override {
        return PWM_WidgetPane::ActsAgainWhenHeld() || ModelView::KeySteps();
    }
    /// A grab or a rotate holds the keys and the pointer's motion, so that they follow it outside the view;
    /// only a held button or a drag holds the buttons.
    bool HoldsButtons() const override { return Holder || View.Dragging(); }
    /// In the 3-D area the right button picks and the middle one turns or pans the view, as may a left press.
    bool ActsDuringTransforms(int button, int x, int y) const override;

private:
    static void TranslateCallback(PTK_CallbackReason reason);
    static void ZoomCallback(PTK_CallbackReason reason);
    static void ZoomIdle();

    int ToolbarTop() const { return H - ToolbarHeight; }
    Rect ViewArea() const { return {X, Y, W, std::max(ToolbarTop(), 0)}; }
    Rect ToolArea() const { return {X, Y + ToolbarTop(), W, ToolbarHeight}; }
    /// A drag stays with the 3-D view, wherever the pointer goes.
    bool IsForView(int y) const { return y <= ToolbarTop() || View.Dragging(); }
    /// The middle button with Ctrl.
    bool IsZoomDrag() const;
    /// A text takes the place of the buttons, and the empty text brings them back.
    void ShowStatus(std::string_view text);
    void ShowTransform();

    PTK_Container Tools;
    int PressY = 0, CurX = 0, CurY = 0;
    int Holder = 0;        ///< The button that holds the pane, from its press to its release; 0 for none.
    bool Panning = false;  ///< The pan button is held.
};
