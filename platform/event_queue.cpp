#include "platform/event_queue.h"

#include <sys/select.h>

#include <deque>
#include <utility>

#include "platform/key_table.h"
#include "platform/x_window.h"

namespace {

// Not everything announces itself on the connection: Xlib may have read ahead, and a held key repeats only as
// often as SDL is asked for events.
constexpr timespec LongestSleep{0, 50'000'000}, LongestSleepWithAKeyHeld{0, 10'000'000};

std::deque<SDL_Event> Pending;
int Modifiers = KMOD_NONE;  ///< As SDL had them at the last event.

int Keep(const SDL_Event* event) {
    // During Alt+Tab the window manager takes the keyboard, and may give it back without the focus having
    // moved. SDL 1.2 then finds out that Alt is up, but makes no event of it.
    const int before = std::exchange(Modifiers, SDL_GetModState());
    for (const auto& [key, bit] : KeyTable::Modifiers)
        if (before & ~Modifiers & bit && event->type != SDL_KEYUP)
            Pending.push_back({.key = {SDL_KEYUP, 0, SDL_RELEASED, {0, key, SDLMod(Modifiers), 0}}});

    Pending.push_back(*event);
    return 0;  // SDL needn't keep it
}

bool AnyPending() {
    if (Pending.empty()) SDL_PumpEvents();
    return !Pending.empty();
}

}  // namespace

void EventQueue::Start() { SDL_SetEventFilter(Keep); }

std::optional<SDL_Event> EventQueue::Poll() {
    if (!AnyPending()) return std::nullopt;
    const SDL_Event event = Pending.front();
    Pending.pop_front();
    return event;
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
