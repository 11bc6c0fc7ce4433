// The random user's single acts.
#include "platform/key_table.h"
#include "tests/random_input/random_user.h"

namespace {

// Hold and LetGo look keys up with at(), which throws for a key that isn't a modifier in the
// table.
const std::map<SDLKey, int> ModifierMasks(std::begin(KeyTable::Modifiers), std::end(KeyTable::Modifiers));

// A letter that stands twice is struck twice as often: B, G, R, S and Tab each come up twice in
// 23.
constexpr std::string_view CommandKeys = "abbcdeggklnqrrsstuxz \t\t";
constexpr std::array EditingKeys = {SDLK_ESCAPE, SDLK_RETURN, SDLK_BACKSPACE, SDLK_DELETE, SDLK_LEFT,
                                    SDLK_RIGHT,  SDLK_UP,     SDLK_DOWN,      SDLK_HOME,   SDLK_END};

constexpr std::array Numbers = {"0", "-0", "1", "-1", "0.5", "2", "3", "90", "1000000", "2147483648"};
constexpr std::array Extremes = {
    "340000000000000000000000000000000000000", "-99999999999999999999999999999999999999",
    "1000000000000000000000000000000000000000", "0.00000000000000000000000000000000000001"};
// None is a plain decimal number. C's number parsing takes "nan" and "inf", and 1e39 is beyond the
// range of a float.
constexpr std::array Oddities = {"nan", "inf", "1e39", "-", "%s%n", "..", "/", "../x", "\xe9", "a b c"};

}  // namespace

void RandomUser::Gesture() {
    using U = RandomUser;
    // The shares add up to 100, so each draw falls to one of them. With a higher sum the last
    // entries would lose their turns, and with a lower one some draws would do nothing.
    static constexpr std::pair<Deed, int> Shares[] = {
        {&U::Wander, 8},         {&U::ClickAnything, 10}, {&U::DragAnything, 8}, {&U::ToggleButton, 8},
        {&U::ToggleModifier, 6}, {&U::StrikeAnyKey, 22},  {&U::TypeText, 3},     {&U::UseWidget, 12},
        {&U::UseBar, 8},         {&U::UseView, 9},        {&U::Wait, 3},         {&U::Expose, 2},
        {&U::ResizeWindow, 1},
    };
    int percent = Below(100);
    // A draw of 20 goes to 12 after Wander and to 2 after ClickAnything, then below zero at
    // DragAnything, which is run.
    for (const auto& [deed, share] : Shares)
        if ((percent -= share) < 0) return (this->*deed)();
}

int RandomUser::AnyButton() {
    // Left comes up in six draws of ten: half of them outright, and a fifth of the rest. The
    // wheel's two buttons are among the others.
    return OneIn(2) ? SDL_BUTTON_LEFT : Between(SDL_BUTTON_LEFT, SDL_BUTTON_WHEELDOWN);
}

// The bit is set first, so the press is sent with its own modifier already in the state.
void RandomUser::Hold(SDLKey modifier) { KeyDown(modifier, Modifiers |= ModifierMasks.at(modifier)); }

void RandomUser::LetGo(SDLKey modifier) {
    Modifiers &= ~ModifierMasks.at(modifier);
    KeyUp(modifier);
}

void RandomUser::Strike(SDLKey key) {
    // Up to Delete, SDL's key codes are the ASCII codes and serve as the character. Other keys
    // carry none, or one time in four a random one that may be too large for a byte.
    const int character = key <= SDLK_DELETE ? key : OneIn(4) ? Below(0x200) : 0;
    // Presses with no release between them, as a held key repeats.
    for (int repeats = OneIn(8) ? Below(5) : 0; repeats > 0; --repeats) KeyDown(key, Modifiers, character);
    Key(key, Modifiers, character);
}

void RandomUser::Pull(Spot from, int reach, int button) {
    Move(from);
    Down(button);
    for (int steps = Between(1, 6); steps > 0; --steps) {
        // Each step starts from where the pointer is now, so six steps with a reach of 60 may lead
        // far beyond 60. A gesture during the drag may also have moved it.
        Move(Near(Pointer, reach));
        if (OneIn(8)) Idle();
        if (OneIn(20)) Gesture();
    }
    Up(button);
}

void RandomUser::KeysBetweenPicks() {
    for (int keys = Between(1, 3); keys > 0; --keys) {
        switch (Below(4)) {
            case 0: Hold(SDLK_LCTRL), LetGo(SDLK_LCTRL); break;
            case 1: Hold(SDLK_LSHIFT), LetGo(SDLK_LSHIFT); break;
            default: Strike(SDLKey(AnyOf(std::string_view("zzc"))));
        }
    }
}

void RandomUser::Wander() {
    Move(OnAnything());
    for (int steps = Below(6); steps > 0; --steps) Move(Near(Pointer, 40));
}

void RandomUser::ClickAnything() {
    // Drawn in a statement of its own, since C++ leaves open which argument of a call is evaluated
    // first. So the place is always drawn before the button.
    const Spot at = OnAnything();
    Click(at, AnyButton());
}

void RandomUser::DragAnything() {
    const Spot from = OnAnything();
    const int reach = AnyOf(std::array{3, 40, 400});
    Pull(from, reach, AnyButton());
}

void RandomUser::ToggleButton() {
    if (OneIn(2)) Move(OnAnything());
    // With no button held, AnyOf would have nothing to choose from. The test for that comes first.
    const int button = Buttons.empty() || OneIn(3) ? AnyButton() : AnyOf(Buttons);
    // A button that is drawn while held is released. Otherwise it is pressed and kept in Buttons,
    // where a later toggle or TidyUp finds it.
    if (Buttons.erase(button)) return Up(button);
    Buttons.insert(button);
    Down(button);
}

void RandomUser::ToggleModifier() {
    const auto [key, mask] = AnyOf(ModifierMasks);
    Modifiers& mask ? LetGo(key) : Hold(key);
}

void RandomUser::StrikeAnyKey() {
    if (OneIn(3)) Move(InPane(PaneModelView));
    switch (Below(10)) {
        case 0: return Strike(SDLKey(Between(SDLK_FIRST, SDLK_LAST - 1)));
        case 1: return Strike(SDLKey(Between(SDLK_F1, SDLK_F3)));
        case 2: return Strike(SDLKey(Between(SDLK_KP0, SDLK_KP_EQUALS)));
        case 3:
        case 4: return Edit();
        default: return Strike(SDLKey(AnyOf(CommandKeys)));
    }
}

void RandomUser::TypeText() {
    constexpr int NumberLength = 10;
    // Ten Backspaces empty a field with a short entry. One time in four the new text is added to
    // the old.
    if (!OneIn(4))
        for (int count = NumberLength; count > 0; --count) Key(SDLK_BACKSPACE);
    if (OneIn(100)) Type(std::string(PTK_Base::MaxTextLength + 1, '9'));
    Type(OneIn(6) ? AnyOf(Extremes) : OneIn(3) ? AnyOf(Oddities) : AnyOf(Numbers));
    if (OneIn(2)) Edit();
    // One time in four the field is left in the middle of being edited.
    if (!OneIn(4)) Key(SDLK_RETURN);
}

void RandomUser::Edit() {
    OneIn(5) ? Key(OneIn(2) ? SDLK_k : SDLK_u, KMOD_LCTRL) : Strike(AnyOf(EditingKeys));
}

void RandomUser::UseWidget() {
    // A reach of 2 hardly moves, much like a click, and 60 drags.
    Pull(OnWidget(), OneIn(2) ? 2 : 60);
    const auto editing = [](const ShownWidget& shown) {
        const PTK_Base& widget = *shown.Widget;
        return widget.Active && (widget.Type == WidgetTextInput || widget.Type == WidgetTextArea);
    };
    // Looks at the widgets as they are after the pull, and types if a text field among them is
    // active, whether or not it was the one pulled.
    if (std::ranges::any_of(Widgets(), editing)) TypeText();
}

void RandomUser::UseBar() {
    const Spot bar = InPane(PaneBar);
    Move(Near(bar, 30));  // the pane to split, or to keep in a join
    if (OneIn(3)) return Pull(bar, 150);
    Click(bar, OneIn(4) ? SDL_BUTTON_MIDDLE : SDL_BUTTON_RIGHT);
}

void RandomUser::UseView() {
    const SDLKey modifier = AnyOf(ModifierMasks).first;
    Move(OnObject(Scene.CurrentID));
    if (OneIn(2)) Strike(SDLKey(AnyOf(std::string_view("bgrs"))));
    if (OneIn(2)) Hold(modifier);
    if (OneIn(2)) Wander();
    Pull(Pointer, 80, Between(SDL_BUTTON_LEFT, SDL_BUTTON_RIGHT));
    // Let go even if it wasn't pressed above, which also ends an earlier hold of the same key.
    LetGo(modifier);
    // A key where the drag has left the pointer, with no motion between.
    if (OneIn(3)) Strike(SDLKey(AnyOf(std::string_view("bgrs"))));
}

void RandomUser::Wait() {
    Loop.EndPass();
    for (int passes = Below(4); passes > 0; --passes) Idle();
}

void RandomUser::Expose() { OneIn(2) ? Send({.type = SDL_VIDEOEXPOSE}) : LoseFocus(); }

void RandomUser::ResizeWindow() {
    constexpr int Tiny = 60, Large = 800;
    // Each side is drawn by itself, so a window may be long and only a few pixels high.
    const int width = Between(1, OneIn(3) ? Tiny : Large), height = Between(1, OneIn(3) ? Tiny : Large);
    // As when the frame is dragged, the pointer may be outside, and come back in afterwards.
    const bool outside = OneIn(2);
    // The first column to the right of the window is ScreenW itself, hence Below(50) there, but at
    // least 1 to the left of 0.
    if (outside) Move({OneIn(2) ? -Between(1, 50) : Wm.ScreenW + Below(50), Between(-50, Wm.ScreenH + 50)});
    Resize(width, height);
    if (outside && OneIn(2)) Move(Anywhere());
}
