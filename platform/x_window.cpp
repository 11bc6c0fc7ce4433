/*
 * Goes past SDL to Xlib for what SDL doesn't offer. Each method but EndWhenTheServerGoes asks SDL
 * afresh for its X11 handles and gives up quietly when there are none, so no handle is kept that
 * could outlive its window.
 */
#include "platform/x_window.h"

#include <SDL_syswm.h>
#include <X11/XKBlib.h>

#include <cstdio>
#include <cstdlib>

namespace {

std::optional<decltype(SDL_SysWMinfo{}.info.x11)> Handles() {
    SDL_SysWMinfo system{};
    // SDL_GetWMInfo fails unless the caller has filled in the version.
    SDL_VERSION(&system.version);
    if (SDL_GetWMInfo(&system) <= 0) return std::nullopt;
    return system.info.x11;
}

}  // namespace

std::optional<int> XWindow::Connection() {
    const auto x11 = Handles();
    return x11 ? std::optional(ConnectionNumber(x11->display)) : std::nullopt;
}

std::optional<WindowSize> XWindow::GrantedSize() {
    const auto x11 = Handles();
    XWindowAttributes outer;
    if (!x11 || !x11->wmwindow || !XGetWindowAttributes(x11->display, x11->wmwindow, &outer))
        return std::nullopt;
    return WindowSize{outer.width, outer.height};
}

void XWindow::RepeatWithoutReleases() {
    if (const auto x11 = Handles()) XkbSetDetectableAutoRepeat(x11->display, True, nullptr);
}

void XWindow::EndWhenTheServerGoes() {
    XSetIOErrorHandler([](Display*) -> int {
        std::fputs("The X server has gone\n", stderr);
        std::_Exit(EXIT_FAILURE);
    });
}

void XWindow::ReleaseButton(int button, int x, int y) {
    const auto x11 = Handles();
    if (!x11) return;
    XEvent release{};
    release.xbutton.type = ButtonRelease;
    release.xbutton.window = x11->window;
    release.xbutton.button = button;
    release.xbutton.x = x;
    release.xbutton.y = y;
    XSendEvent(x11->display, x11->window, False, NoEventMask, &release);
    // XSendEvent only puts the request in Xlib's output buffer. Without the flush it could sit
    // there until some later call sends it.
    XFlush(x11->display);
}
