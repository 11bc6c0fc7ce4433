// Where a random walk has been and what it got done, so that a walk that goes nowhere can't pass.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "shell/wm/window_manager.h"

class Tour {
public:
    /// Every popup, page and substitute and every big edit, with the number of events that met it; and the
    /// number of times that some events came that an invariant watches for.
    std::map<std::string, int> Visits;

    Tour();

    /// Notes what comes of one event.
    void Follow(const PWM& wm, const std::function<void()>& event);
    std::vector<std::string> Missed() const;
};
