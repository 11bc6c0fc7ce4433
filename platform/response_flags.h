// What an input handler asks of the window manager when it returns.
#pragma once

enum ResponseFlags : unsigned char {
    ResponseNone = 0,
    ResponseRedrawAll = 1,  ///< Refresh and redraw every pane.
    ResponseCapture = 2,    ///< Send all further input to this pane.
    ResponseRelease = 4,    ///< End the capture and leave overlay mode.
    ResponseOverlay = 8,    ///< Redraw nothing: the pane is drawing straight onto the screen.
};

constexpr ResponseFlags operator|(ResponseFlags a, ResponseFlags b) { return ResponseFlags(+a | +b); }
