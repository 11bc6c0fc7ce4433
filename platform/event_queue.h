// SDL's events, with none lost, and waiting for them at next to no cost.
#pragma once

#include <SDL.h>

#include <optional>

/// SDL's own queue drops whatever comes after 128 events, which a moving pointer makes during one slow frame.
class EventQueue {
public:
    /// From now on the events come here. SDL must have been started.
    static void Start();
    /// Queues an event that SDL has read.
    static void Take(const SDL_Event& event);
    /// The oldest event; nothing if none is pending. Before it come the releases of the modifiers that the
    /// key table holds down but SDL held to be up when it was read, and the presses of those that SDL held
    /// down and the key table does not, so the key table must have taken every key event handed over before
    /// the next is asked for. A motion with no button held is reported only while the pointer is in the
    /// window, on either library.
    static std::optional<SDL_Event> Poll();
    /// Until an event is pending. SDL_WaitEvent wakes a hundred times a second to look for input, which in a
    /// virtual machine can take more than 1% of a core, so this sleeps on the connection to the X server.
    static void Wait();
};
