/*
 * Passes input events to a pane's widgets and sets Count, the number of coming updates that draw
 * the pane again. The flags that Key and Mouse return tell the window manager when to hold the
 * input for this pane and when to let it go.
 */
#include "shell/wm/widget_pane.h"

#include <SDL.h>

#include "shell/wm/pane_canvas.h"

void PWM_WidgetPane::Update() {
    const PaneCanvas canvas(*this);
    Window.Draw();
}

void PWM_WidgetPane::Refresh() {
    Window.Clear = BothBuffers;
    Window.UpdateAll();
}

void PWM_WidgetPane::Deliver(const PTK_Event& event, int passes) {
    TakeAccess();
    Window.Handle(event);
    Count = passes;
}

ResponseFlags PWM_WidgetPane::Key(int, int) {
    // Read before the event, because the key may end the editing, and only that change releases
    // the input.
    const bool wasEditing = Editing();
    Deliver(PTK_Event::Key(), BothBuffers);
    return wasEditing && !Editing() ? ResponseRelease : ResponseNone;
}

ResponseFlags PWM_WidgetPane::Mouse(int button, int state, int x, int y) {
    Deliver(PTK_Event::Mouse(button, state == SDL_PRESSED, x, y), BothBuffers);
    if (!Captures) return ResponseNone;
    if (state == SDL_PRESSED) return ResponseCapture;
    // A text being edited or a widget still held keeps the input past the button's release.
    return Editing() || Window.Held() ? ResponseNone : ResponseRelease;
}

ResponseFlags PWM_WidgetPane::Motion(int x, int y) {
    Deliver(PTK_Event::Motion(x, y), NextPass);
    return ResponseNone;
}

void PWM_WidgetPane::Active(bool inside) {
    if (!HoverBar) return;
    // Without capture, the release of a drag that left the pane went elsewhere.
    if (!inside && !Captures) LetGo();
    HoverBar->Color = inside ? LightGrey : PaneGrey;
    HoverBar->MarkDirty();
    Count = BothBuffers;
}

void PWM_WidgetPane::CaptureEnded() {
    Window.EndEditing();
    LetGo();
}

void PWM_WidgetPane::LetGo() {
    TakeAccess();
    Window.LetGo();
    Count = BothBuffers;
}
