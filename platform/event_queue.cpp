#include "platform/event_queue.h"

#include <sys/select.h>

#include <deque>

#include "platform/key_table.h"
#include "platform/x_window.h"

namespace {

// Not everything announces itself on the connection: Xlib may have read ahead, and a held key repeats only as
// often as SDL is asked for events.
constexpr timespec LongestSleep{0, 50'000'000}, LongestSleepWithAKeyHeld{0, 10'000'000};

/// An event as SDL read it, and the modifiers that SDL held to be down by then.
struct Taken {
    SDL_Event Event;
    int Held;
};

std::deque<Taken> Pending;

int Keep(const SDL_Event* event) {
    EventQueue::Take(*event);
    return 0;  // SDL needn't keep it
}

bool AnyPending() {
    if (Pending.empty()) SDL_PumpEvents();
    return !Pending.empty();
}

/// As the pointer leaves the window, sdl12-compat reports a motion to where it crossed the edge, moved back
/// inside, and then that the window has lost the pointer. SDL 1.2 reports no such motion.
bool LeavesTheWindow(const SDL_Event& event) {
    if (event.type != SDL_MOUSEMOTION || event.motion.state || !AnyPending()) return false;
    const SDL_ActiveEvent& next = Pending.front().Event.active;
    return next.type == SDL_ACTIVEEVENT && !next.gain && next.state & SDL_APPMOUSEFOCUS;
}

}  // namespace

void EventQueue::Start() { SDL_SetEventFilter(Keep); }

void EventQueue::Take(const SDL_Event& event) { Pending.push_back({event, SDL_GetModState()}); }

// SDL's record of the modifiers is right, but its events don't always say so. During Alt+Tab the window
// manager takes the keyboard, and may give it back once Alt is up: SDL 1.2 then finds out with no event, and
// sdl12-compat goes on repeating the press. A modifier that went down while another window had the keyboard,
// and is still down when it comes back, is likewise news to SDL 1.2 without an event, while sdl12-compat
// sends its press. And SDL may have read the whole of a pass when it hands over the first event, so a press
// can come after its key is known to be up again.
std::optional<SDL_Event> EventQueue::Poll() {
    while (AnyPending()) {
        const auto [event, held] = Pending.front();
        const bool press = event.type == SDL_KEYDOWN, release = event.type == SDL_KEYUP;
        const int own = press || release ? KeyTable::ModifierBit(event.key.keysym.sym) : 0;
        for (const auto& [key, bit] : KeyTable::Modifiers) {
            if (KeyTable::Down(key) && !(held & bit) && !(release && own == bit))
                return SDL_Event{.key = {SDL_KEYUP, 0, SDL_RELEASED, {0, key, SDLMod(held), 0}}};
            if (!KeyTable::Down(key) && held & bit && !(press && own == bit))
                return SDL_Event{.key = {SDL_KEYDOWN, 0, SDL_PRESSED, {0, key, SDLMod(held), 0}}};
        }

        Pending.pop_front();
        if (press && own && !(held & own)) continue;  // no news: it is up already
        if (LeavesTheWindow(event)) continue;         // nor is a place that the pointer has not reached
        return event;
    }
    return std::nullopt;
}

void EventQueue::Wait() {
    const std::optional<int> connection = XWindow::Connection();
    const timespec& longest = KeyTable::AnyHeld() || !connection ? LongestSleepWithAKeyHeld : LongestSleep;
    while (!AnyPending()) {
        fd_set readable{};
        if (connection) FD_SET(*connection, &readable);
        pselect(connection.value_or(-1) + 1, &readable, nullptr, nullptr, &longest, nullptr);
    }
}
