// What the user would see, and a driver that keeps nothing between frames.
#pragma once

#include "tests/support/gl_window.h"

/// The window's pixels as the X server has them. Reading GL_FRONT won't do: it also shows drawing that was
/// never flushed, and under Mesa's software renderer it misses what was swapped.
Picture Screenshot();
/// The top left of any window. The types are Xlib's, whose macros would clash with GoogleTest's names.
Picture Screenshot(struct _XDisplay* display, unsigned long window, int width, int height);

/// A colour that nothing draws in.
constexpr Rgb Garbage{255, 0, 255};

/// From now on, RetainedFrame::Present leaves the back buffer full of Garbage.
void SpoilBackBufferAtSwaps();
