// However a walk dies, it says how to repeat it.
#include "tests/random_input/watchdog.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>

namespace {

void Watch(void (*event)()) {
    const Watchdog watchdog(/*seed=*/42, /*patience=*/1);
    watchdog.Feed(7);
    event();
}

/// With the sanitizers a report, and without them a signal.
void WriteThroughNull() {
    volatile int* volatile nowhere = nullptr;
    *nowhere = 0;
}

TEST(WatchdogDeathTest, NamesTheSeedOfACrashOrAHang) {
    testing::GTEST_FLAG(death_test_style) = "threadsafe";
    constexpr const char* LastWords = "event 7 of PLEXARA_SEED=42";
    EXPECT_DEATH(Watch(WriteThroughNull), LastWords);
    EXPECT_DEATH(Watch(std::abort), LastWords);
    EXPECT_DEATH(Watch([] { pause(); }), LastWords);
}

}  // namespace
