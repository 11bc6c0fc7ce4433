// A place in the window, in pixels from its top left corner.
#pragma once

struct Spot {
    int X, Y;
};
