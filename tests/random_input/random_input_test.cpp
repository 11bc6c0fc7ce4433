// Random input to the whole application. For a longer run, or to repeat a failure:
//
//     PLEXARA_SEED=100 PLEXARA_SEEDS=50 PLEXARA_EVENTS=5000 scripts/with-xvfb.sh random_input_test
//
// These are the first seed, the number of seeds, and the number of events for each. A seed gives the same
// walk alone as among others.
#include <gmock/gmock.h>

#include <cstdlib>

#include "tests/random_input/random_user.h"

namespace {

unsigned Setting(const char* name, unsigned usual) {
    const char* text = std::getenv(name);
    return text ? std::stoul(text) : usual;
}

TEST(RandomInput, DoesNoHarm) {
    constexpr unsigned ShortRound = 3, LongestShortRound = 20;
    const unsigned first = Setting("PLEXARA_SEED", 1), events = Setting("PLEXARA_EVENTS", 3000);
    // Every change to the program changes the walks, so the short round goes on if it has missed a place.
    const bool shortRound = !std::getenv("PLEXARA_SEEDS");
    Tour tour;
    const auto wanted = [&] {
        return Setting("PLEXARA_SEEDS", tour.Missed().empty() ? ShortRound : LongestShortRound);
    };

    unsigned seeds = 0, total = 0;
    for (; seeds < wanted(); ++seeds) {
        RandomUser user(first + seeds, tour);
        user.Walk(events);
        ASSERT_FALSE(HasFailure()) << "Failed at event " << user.Events
                                   << " of PLEXARA_SEED=" << first + seeds;
        total += user.Events;
    }

    std::cout << total << " events over " << seeds << " seeds\n";
    for (const auto& [name, count] : tour.Visits) std::cout << "    " << name << ": " << count << "\n";
    if (shortRound) {
        EXPECT_THAT(tour.Missed(), testing::IsEmpty());
    }
}

}  // namespace
