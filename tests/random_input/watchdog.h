// Ends a walk that hangs, and names the seed of one that dies: of a signal, a sanitizer's report or a hang.
#pragma once

class Watchdog {
public:
    /// One event may take `patience` seconds.
    explicit Watchdog(unsigned seed, unsigned patience = 120);
    ~Watchdog();
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

    /// The event with this number comes next.
    void Feed(int event) const;

private:
    unsigned Seed, Patience;
};
