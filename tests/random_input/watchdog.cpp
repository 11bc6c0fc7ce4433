#include "tests/random_input/watchdog.h"

#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <tuple>

// Left to themselves, the sanitizers end the process without a signal.
extern "C" const char* __asan_default_options() { return "abort_on_error=1"; }
extern "C" const char* __ubsan_default_options() { return "abort_on_error=1"; }

namespace {

/// Written beforehand, because a signal handler can't format.
char LastWords[100];

void Say(const char* text) { std::ignore = write(STDERR_FILENO, text, std::strlen(text)); }

void Die(int signal) {
    if (signal == SIGALRM) Say("No answer.\n");
    Say(LastWords);
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

}  // namespace

Watchdog::Watchdog(unsigned seed, unsigned patience) : Seed(seed), Patience(patience) {
    for (int signal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL}) {
        // A sanitizer's handler stays: it prints the stack, and then aborts.
        struct sigaction present;
        sigaction(signal, nullptr, &present);
        if (!(present.sa_flags & SA_SIGINFO)) std::signal(signal, Die);
    }
    for (int signal : {SIGABRT, SIGALRM, SIGTERM, SIGINT}) std::signal(signal, Die);
    Feed(0);
}

Watchdog::~Watchdog() {
    alarm(0);
    LastWords[0] = '\0';
}

void Watchdog::Feed(int event) const {
    std::snprintf(LastWords, sizeof LastWords, "Died at event %d of PLEXARA_SEED=%u\n", event, Seed);
    alarm(Patience);
}
