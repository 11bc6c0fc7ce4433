/*
 * Plays a user at a window: it turns gestures into SDL events, hands them to the event loop, and
 * finds widgets on the screen to aim at. The gestures all end in Send, which finishes a pass of
 * the loop after each event unless Burst is holding it back. Pointer remembers the last Move, and
 * Down and Up act there, so a press elsewhere needs a Move first.
 */
#include "tests/shell/desk/desk.h"

#include <stdexcept>
#include <vector>

#include "platform/key_table.h"
#include "shell/panes/model_view_pane.h"
#include "shell/wm/idle.h"
#include "tests/platform/screen/screen.h"

namespace {

bool Reads(const PTK_Base* widget, std::string_view text) {
    if (const auto* button = dynamic_cast<const PTK_Button*>(widget)) return button->Text == text;
    const auto* input = dynamic_cast<const PTK_TextInput*>(widget);
    return input && input->Prefix == text;
}

}  // namespace

Spot ShownWidget::Knob() const {
    const auto& slider = dynamic_cast<const PTK_Slider_Horz&>(*Widget);
    const float range = slider.Maximum - slider.Minimum;
    // Room for the number to the left of the track, at 8 pixels a character. If NumMag gives 2 and
    // there are 2 decimals, that is 8 × (2 + 4) = 48; in a box 200 wide the track then ends at
    // 190, and the middle value sits at 48 + 142 / 2 = 119.
    const int number = 8 * (ptku_Math::NumMag(range) + (slider.Decimals ? slider.Decimals + 2 : 1));
    const double along = range > 0 ? std::clamp((slider.CurrentValue - slider.Minimum) / range, 0.f, 1.f) : 0;
    return {int(Box.X + number + along * (0.95 * Box.W - number)), Middle().Y};
}

Desk::Desk(int width, int height) {
    OpenGLWindow(width, height);
    SpoilBackBufferAtSwaps();
    // The key table outlives a Desk, so keys left down by an earlier one would still count as
    // held.
    KeyTable::ReleaseAll();
    // Init is given this folder, so the file is put there first.
    std::filesystem::copy_file(PLEXARA_BIN "/.Pfont", Folder / ".Pfont");
    Wm.Init(width, height, Folder.Path(), "");
    Wm.Update();
    Move({width / 2, height / 3});
}

void Desk::Send(const SDL_Event& event) {
    Loop.Handle(event);
    if (!Behind) Loop.EndPass();
}

void Desk::Burst(const std::function<void()>& events) {
    Behind = true;
    events();
    Behind = false;
    Loop.EndPass();
}

void Desk::Move(Spot to) {
    Pointer = to;
    Send({.motion = {SDL_MOUSEMOTION, 0, 0, Uint16(to.X), Uint16(to.Y), 0, 0}});
}

void Desk::Down(int button) {
    Send({.button = {SDL_MOUSEBUTTONDOWN, 0, Uint8(button), SDL_PRESSED, Uint16(Pointer.X),
                     Uint16(Pointer.Y)}});
}

void Desk::Up(int button) {
    Send({.button = {SDL_MOUSEBUTTONUP, 0, Uint8(button), SDL_RELEASED, Uint16(Pointer.X),
                     Uint16(Pointer.Y)}});
}

void Desk::Click(Spot at, int button) {
    Move(at);
    Down(button);
    Up(button);
}

void Desk::Drag(Spot from, Spot to, int button) {
    Move(from);
    Down(button);
    Move(from);
    Move(to);
    Up(button);
}

void Desk::KeyDown(SDLKey key, int modifiers, Uint16 character) {
    Send({.key = {SDL_KEYDOWN, 0, SDL_PRESSED, {0, key, SDLMod(modifiers), character}}});
}

void Desk::KeyUp(SDLKey key) { Send({.key = {SDL_KEYUP, 0, SDL_RELEASED, {0, key, KMOD_NONE, 0}}}); }

void Desk::Key(SDLKey key, int modifiers, Uint16 character) {
    // The modifiers of the chord that were not held before are let go with it.
    std::vector<SDLKey> chord;
    // Asked before the key goes down, while the table still shows what the caller holds.
    for (const auto& [modifier, bit] : KeyTable::Modifiers)
        if (modifiers & bit && !KeyTable::Down(modifier)) chord.push_back(modifier);
    KeyDown(key, modifiers, character);
    KeyUp(key);
    for (SDLKey modifier : chord) KeyUp(modifier);
}

void Desk::Type(std::string_view text) {
    // The case is carried by the character alone: 'A' is sent as the a key with character 65 and
    // no Shift.
    for (unsigned char character : text) Key(SDLKey(std::tolower(character)), KMOD_NONE, character);
}

void Desk::Resize(int width, int height) { Send({.resize = {SDL_VIDEORESIZE, width, height}}); }

void Desk::LoseFocus() { Send({.active = {SDL_ACTIVEEVENT, /*gain=*/0, SDL_APPINPUTFOCUS}}); }

bool Desk::Idle() {
    if (!PIdle::_Callback) return false;
    PIdle::_Callback();
    Wm.Update();
    return true;
}

std::vector<PWM_Base*> Desk::Panes(PaneType type) const {
    std::vector<PWM_Base*> panes;
    for (const auto& pane : Wm.List)
        if (pane->Type == type) panes.push_back(pane.get());
    return panes;
}

std::vector<ShownWidget> Desk::Widgets(std::optional<PTK_WidgetType> type) const {
    std::vector<ShownWidget> shown;
    for (const auto& each : Wm.List) {
        const auto* pane = dynamic_cast<const PWM_WidgetPane*>(each.get());
        if (!pane || !pane->Visible) continue;
        const int top = pane->Y + (pane->Type == PaneModelView ? pane->H - PWM_ModelView::ToolbarHeight : 0);
        for (const auto& widget : pane->Window.Widgets) {
            const ShownWidget candidate{widget.get(), pane->Window.Placed(*widget).Moved(pane->X, top)};
            // A widget whose middle lies outside its pane can't be clicked there, and is left out.
            const auto [x, y] = candidate.Middle();
            if (widget->Visible && widget->Type == type.value_or(widget->Type) &&
                PGUtils::Inside(x, y, pane->Bounds()))
                shown.push_back(candidate);
        }
    }
    // The last pane's last widget comes first, and the indexes of Find, HoldSlider and TurnTo
    // count in this order.
    std::ranges::reverse(shown);
    return shown;
}

ShownWidget Desk::Find(std::string_view text, int which) const {
    // The count falls only at a match, so a `which` of 1 gives the second.
    for (const ShownWidget& shown : Widgets())
        if (Reads(shown.Widget, text) && which-- == 0) return shown;
    throw std::runtime_error("nothing on the screen reads " + std::string(text));
}

bool Desk::Shows(std::string_view text) const {
    return std::ranges::any_of(Widgets(),
                               [&](const ShownWidget& shown) { return Reads(shown.Widget, text); });
}

void Desk::Fill(std::string_view prefix, std::string_view text, int which) {
    const ShownWidget field = Find(prefix, which);
    Click(field.Middle());
    // The length is taken once, since the text shrinks with the backspaces.
    for (auto left = dynamic_cast<PTK_TextInput&>(*field.Widget).Text.size(); left > 0; --left)
        Key(SDLK_BACKSPACE);
    Type(text);
    Key(SDLK_RETURN);
}

void Desk::HoldSlider(int which, float value) {
    const ShownWidget shown = Widgets(WidgetSlider).at(which);
    const auto& slider = dynamic_cast<const PTK_Slider_Horz&>(*shown.Widget);
    Move(shown.Knob());
    Down();
    // Decided after the press, which may itself move the knob. The sign keeps the loop's
    // difference positive until the value is reached or passed: from 5 to 3 it is (3 − 5) × −1 =
    // 2. The loop also ends where the pointer leaves the slider, perhaps short of the value.
    const int step = value > slider.Value() ? 1 : -1;
    while ((value - slider.Value()) * step > 0 && PGUtils::Inside(Pointer.X, Pointer.Y, shown.Box))
        Move({Pointer.X + step, Pointer.Y});
}

void Desk::Slide(int which, float value) {
    HoldSlider(which, value);
    Up();
}

void Desk::Choose(int row) {
    const Rect menu = Widgets(WidgetMenu).at(0).Box;
    // Row 3 is clicked 40 + 60 = 100 pixels below the menu's top.
    Click({menu.X + 40, menu.Y + 40 + 20 * row});
}

void Desk::TurnTo(int page) {
    Move({Wm.ScreenW / 2, Wm.ScreenH / 3});
    Key(SDLK_SPACE);
    // Looked up after the key, so that the buttons are those on the screen once Space has had its
    // effect.
    Click(Widgets(WidgetButton).at(page).Middle());
}
