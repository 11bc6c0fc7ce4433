// The whole application in a real window, and a user's hands: events go in as SDL would deliver them.
#pragma once

#include <string_view>
#include <vector>

#include "shell/app/application.h"
#include "shell/app/event_loop.h"
#include "shell/wm/widget_pane.h"
#include "tests/support/spot.h"
#include "tests/support/temp_folder.h"

/// A widget that is showing, and where it is in the window.
struct ShownWidget {
    PTK_Base* Widget;
    Rect Box;

    Spot Middle() const { return {Box.X + Box.W / 2, Box.Y + Box.H / 2}; }
    /// Of a slider.
    Spot Knob() const;
};

/// Counts the user's attempts to quit instead of ending the process.
class TestApplication : public Application {
public:
    int Quits = 0;

    void Quit() override { ++Quits; }
};

/// Every event is followed by a redraw, as when the program keeps up with the user. The back buffer is
/// spoiled at every swap. What looks for a pane or a widget throws if there is none.
class Desk {
public:
    TempFolder Folder;  ///< The working directory, with the font in it.
    TestApplication Wm;
    Object_Manager& Scene = Wm.Scene;
    EventLoop Loop{Wm, /*fullScreen=*/false};
    Spot Pointer{0, 0};

    explicit Desk(int width = 720, int height = 540);
    virtual ~Desk() = default;

    virtual void Send(const SDL_Event& event);
    /// The events all come in one pass, as when the program has fallen behind.
    void Burst(const std::function<void()>& events);
    void Move(Spot to);
    void Down(int button = SDL_BUTTON_LEFT);
    void Up(int button = SDL_BUTTON_LEFT);
    void Click(Spot at, int button = SDL_BUTTON_LEFT);
    void Drag(Spot from, Spot to, int button = SDL_BUTTON_LEFT);
    void KeyDown(SDLKey key, int modifiers = KMOD_NONE, Uint16 character = 0);
    void KeyUp(SDLKey key);
    /// Presses and lets go of a key, and then of the modifiers of the mask that were not held already, as a
    /// chord is typed.
    void Key(SDLKey key, int modifiers = KMOD_NONE, Uint16 character = 0);
    void Type(std::string_view text);
    void Resize(int width, int height);
    void LoseFocus();
    /// One pass of the event loop with no event. False if there is no idle step.
    bool Idle();

    /// Newest first.
    std::vector<PWM_Base*> Panes(PaneType type) const;
    template <class Kind = PWM_Base>
    Kind& Pane(PaneType type, int which = 0) const {
        return dynamic_cast<Kind&>(*Panes(type).at(which));
    }

    /// The widgets of the visible panes, oldest first, of one type or of all.
    std::vector<ShownWidget> Widgets(std::optional<PTK_WidgetType> type = {}) const;
    /// A button by its caption, or a text input by its prefix.
    ShownWidget Find(std::string_view text, int which = 0) const;
    bool Shows(std::string_view text) const;

    void Press(std::string_view caption, int which = 0) { Click(Find(caption, which).Middle()); }
    /// Replaces the text of an input, and ends with Return.
    void Fill(std::string_view prefix, std::string_view text, int which = 0);
    /// Drags the knob of one of the visible sliders until it shows `value`, and holds it there.
    void HoldSlider(int which, float value);
    void Slide(int which, float value);
    /// Clicks an item of the open menu, counted from the top.
    void Choose(int row = 0);
    /// Turns the main panels to a page, by way of the main menu.
    void TurnTo(int page);

private:
    bool Behind = false;
};
