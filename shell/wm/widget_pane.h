// The plumbing that all panes with widgets share: drawing, refreshing and passing on events.
#pragma once

#include "shell/wm/form.h"
#include "shell/wm/window_manager.h"

class PWM_WidgetPane : public PWM_Base {
public:
    PTK_Window Window;

    void Update() override;
    void Refresh() override;
    void Reshape() override { Window.ScreenSize(W, H); }
    ResponseFlags Key(int x, int y) override;
    ResponseFlags Mouse(int button, int state, int x, int y) override;
    ResponseFlags Motion(int x, int y) override;
    void Active(bool inside) override;
    void CaptureEnded() override;
    bool Editing() const override {
        return Window.TypeActive(WidgetTextInput) || Window.TypeActive(WidgetTextArea);
    }

    /// Has every 3-D view show the scene as it is now.
    void RedrawViews() { Wm.UpdateType(PaneModelView); }

protected:
    PWM_WidgetPane(PWM& wm, PaneType type, const Attachments& edges = {})
        : PWM_Base(wm, type, edges), Window(wm.WorkDir) {}

    /// Makes this the pane that the callbacks of its class act on.
    virtual void TakeAccess() = 0;
    /// Hands an event to the widgets, and has the pane drawn `passes` times.
    void Deliver(const PTK_Event& event, int passes);

    bool Captures = true;  ///< Holds the input from a press to its release, and while a text is edited.
    PTK_Label* HoverBar = nullptr;  ///< Lights up while the pointer is in the pane.

private:
    void LetGo();
};

/// Gives the class `Pane` the pointer through which its callbacks, which are plain functions, reach it.
template <class Pane, class Base = PWM_WidgetPane>
class WithAccess : public Base {
public:
    /// The pane whose widgets are handling an event. It means nothing outside a callback.
    static inline Pane* Access = nullptr;

protected:
    using Base::Base;

    void TakeAccess() final { Access = static_cast<Pane*>(this); }
};
