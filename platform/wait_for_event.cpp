#include "platform/wait_for_event.h"

#include <SDL_syswm.h>
#include <sys/select.h>

#include "platform/key_table.h"

namespace {

// Not everything announces itself on the connection: SDL has timers, and Xlib may have read ahead.
constexpr timespec LongestSleep{0, 50'000'000};

}  // namespace

bool WaitForEvent(SDL_Event& event) {
    SDL_SysWMinfo system;
    SDL_VERSION(&system.version);
    // A held key repeats only as often as SDL is asked for events.
    const bool keyHeld = KeyTable::KS.sym != SDLK_UNKNOWN;
    if (keyHeld || SDL_GetWMInfo(&system) <= 0) return SDL_WaitEvent(&event);

    const int connection = ConnectionNumber(system.info.x11.display);
    while (!SDL_PollEvent(&event)) {
        fd_set readable{};
        FD_SET(connection, &readable);
        pselect(connection + 1, &readable, nullptr, nullptr, &LongestSleep, nullptr);
    }
    return true;
}
