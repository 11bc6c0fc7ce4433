// Waiting for the user at next to no cost.
#pragma once

#include <SDL.h>

/// Like SDL_WaitEvent, which wakes a hundred times a second to look for input. In a virtual machine that
/// alone can take more than 1% of a core, so this sleeps on the connection to the X server instead.
bool WaitForEvent(SDL_Event& event);
