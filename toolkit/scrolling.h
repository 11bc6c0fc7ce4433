// Scroll positions, which run from 0 at the top to 1 at the end, and the rows that they bring into view.
#pragma once

#include <algorithm>

/// The nearest valid position; 0 for what is not a number.
constexpr float ClampedPosition(float position) { return position > 0 ? std::min(position, 1.0f) : 0; }

struct ShownRows {
    int First, Count;

    /// The rows that a view with room for `room` shows of `total`.
    static constexpr ShownRows At(float position, int room, int total) {
        const int count = std::clamp(room, 0, total);
        return {int(ClampedPosition(position) * (total - count)), count};
    }
};
