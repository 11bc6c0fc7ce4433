// The one step that the event loop takes on every pass instead of waiting for input.
#pragma once

class PWM_Base;

class PIdle {
public:
    static inline void (*_Callback)() = nullptr;
    static inline PWM_Base* Owner = nullptr;  ///< The pane that the step acts on, and ends with.

    static void Start(void (*step)(), PWM_Base* owner) {
        _Callback = step;
        Owner = owner;
    }
    static void Stop() { Start(nullptr, nullptr); }
};
