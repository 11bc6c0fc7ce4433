/*
 * Feeds events to EventQueue::Take, each with the modifiers that SDL is told to hold, then drains
 * the queue through Poll and compares what comes out with a list. SDL's modifier state and the key
 * table belong to the process and outlive a test. That is why some walks begin by releasing the
 * keys, and why others must end with none down.
 */
#include "platform/event_queue.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "platform/key_table.h"

namespace {

// The fields follow the order of SDL's structs. The mask of modifiers stays empty here, as Through
// fills it in.
SDL_Event KeyEvent(Uint8 type, SDLKey key) {
    const Uint8 state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    return {.key = {type, 0, state, {0, key, KMOD_NONE, 0}}};
}

const SDL_Event Click{.button = {SDL_MOUSEBUTTONDOWN, 0, SDL_BUTTON_LEFT, SDL_PRESSED, 10, 10}};

/// An event as SDL hands it over, and the modifiers that SDL holds to be down by then.
struct Step {
    int Held;
    SDL_Event Event;
};

/// The type of each event that comes out, and its key if it has one.
using Sequence = std::vector<std::pair<int, int>>;

/// Events in, and what comes out.
struct Walk {
    const char* Name;
    std::vector<Step> Steps;
    Sequence Expected;
};

/// The key table takes the keys as they come out, as the event loop has it do.
Sequence Through(const std::vector<Step>& steps) {
    // Each step is copied, since the mask is written into the event.
    for (auto [held, event] : steps) {
        SDL_SetModState(SDLMod(held));
        // A key event has the mask of the modifiers that SDL holds to be down.
        if (event.type == SDL_KEYDOWN || event.type == SDL_KEYUP) event.key.keysym.mod = SDLMod(held);
        EventQueue::Take(event);
    }
    // Nothing is polled until all the steps are in, so by now SDL's state is that of the last
    // step, while the key table still has to catch up event by event.
    Sequence out;
    while (const auto event = EventQueue::Poll()) {
        const bool key = event->type == SDL_KEYDOWN || event->type == SDL_KEYUP;
        out.emplace_back(event->type, key ? event->key.keysym.sym : 0);
        // The table is updated before the next Poll, so that it already knows of the presses and
        // releases that have come out.
        if (event->type == SDL_KEYDOWN) KeyTable::Press(event->key.keysym);
        if (event->type == SDL_KEYUP) KeyTable::Release(event->key.keysym.sym);
    }
    return out;
}

}  // namespace

TEST(EventQueue, AModifierThatSdlHoldsToBeUpIsReleasedOnceWhateverCameMeanwhile) {
    // In the first walk three events go in and four come out: Tab's release comes with an empty
    // mask, so Alt's release is put ahead of it. In the third, a repeated press with an empty mask
    // turns into the release, and the click adds no second one. In the last, the press is dropped
    // but the real release still passes.
    const Walk cases[] = {
        {"before another key's release",
         {{KMOD_LALT, KeyEvent(SDL_KEYDOWN, SDLK_LALT)},
          {KMOD_LALT, KeyEvent(SDL_KEYDOWN, SDLK_TAB)},
          {KMOD_NONE, KeyEvent(SDL_KEYUP, SDLK_TAB)}},
         {{SDL_KEYDOWN, SDLK_LALT}, {SDL_KEYDOWN, SDLK_TAB}, {SDL_KEYUP, SDLK_LALT}, {SDL_KEYUP, SDLK_TAB}}},
        {"by its own release alone",
         {{KMOD_LALT, KeyEvent(SDL_KEYDOWN, SDLK_LALT)}, {KMOD_NONE, KeyEvent(SDL_KEYUP, SDLK_LALT)}},
         {{SDL_KEYDOWN, SDLK_LALT}, {SDL_KEYUP, SDLK_LALT}}},
        {"in place of a repeat",
         {{KMOD_LALT, KeyEvent(SDL_KEYDOWN, SDLK_LALT)},
          {KMOD_NONE, KeyEvent(SDL_KEYDOWN, SDLK_LALT)},
          {KMOD_NONE, Click}},
         {{SDL_KEYDOWN, SDLK_LALT}, {SDL_KEYUP, SDLK_LALT}, {SDL_MOUSEBUTTONDOWN, 0}}},
        {"with no press, if SDL had let it go by the time the press came",
         {{KMOD_NONE, KeyEvent(SDL_KEYDOWN, SDLK_LALT)},
          {KMOD_NONE, Click},
          {KMOD_NONE, KeyEvent(SDL_KEYUP, SDLK_LALT)}},
         {{SDL_MOUSEBUTTONDOWN, 0}, {SDL_KEYUP, SDLK_LALT}}},
    };
    for (const auto& [name, steps, expected] : cases) {
        SCOPED_TRACE(name);
        // Every walk leaves Alt up in the key table, so the next can start without a reset.
        EXPECT_EQ(Through(steps), expected);
    }
}

TEST(EventQueue, NoReleaseIsMadeUpForAModifierThatTheKeyTableHasForgotten) {
    // Leaves Alt down in the key table on purpose.
    EXPECT_EQ(Through({{KMOD_LALT, KeyEvent(SDL_KEYDOWN, SDLK_LALT)}}), (Sequence{{SDL_KEYDOWN, SDLK_LALT}}));
    KeyTable::ReleaseAll();  // as when the window loses the focus
    // Had the table still held Alt, the empty mask would call for its release, as in the test
    // above.
    EXPECT_EQ(Through({{KMOD_NONE, Click}}), (Sequence{{SDL_MOUSEBUTTONDOWN, 0}}));
}

TEST(EventQueue, AModifierThatWentDownInAnotherWindowIsPressedOnceWhenSdlKnowsOfIt) {
    const SDL_Event focus{.active = {SDL_ACTIVEEVENT, /*gain=*/1, SDL_APPINPUTFOCUS}};
    // In the first walk Shift shows up only in the mask of the click, so a press is made up ahead
    // of it. In the second the real press arrives, and the click after it must not add another.
    const Walk cases[] = {
        {"with no event, as SDL 1.2 learns of it",
         {{KMOD_NONE, focus}, {KMOD_LSHIFT, Click}, {KMOD_NONE, KeyEvent(SDL_KEYUP, SDLK_LSHIFT)}},
         {{SDL_ACTIVEEVENT, 0},
          {SDL_KEYDOWN, SDLK_LSHIFT},
          {SDL_MOUSEBUTTONDOWN, 0},
          {SDL_KEYUP, SDLK_LSHIFT}}},
        {"by its press, as sdl12-compat sends",
         {{KMOD_NONE, focus}, {KMOD_LSHIFT, KeyEvent(SDL_KEYDOWN, SDLK_LSHIFT)}, {KMOD_LSHIFT, Click}},
         {{SDL_ACTIVEEVENT, 0}, {SDL_KEYDOWN, SDLK_LSHIFT}, {SDL_MOUSEBUTTONDOWN, 0}}},
    };
    for (const auto& [name, steps, expected] : cases) {
        SCOPED_TRACE(name);
        // The second walk ends with Shift down, and this also clears whatever an earlier test
        // left.
        KeyTable::ReleaseAll();  // as when the window lost the focus
        EXPECT_EQ(Through(steps), expected);
    }
}

TEST(EventQueue, AMotionIsReportedOnlyWhileThePointerIsInTheWindow) {
    // The drag differs from the plain motion only in its button mask.
    const SDL_Event motion{.motion = {SDL_MOUSEMOTION, 0, 0, 719, 539, 0, 0}},
        drag{.motion = {SDL_MOUSEMOTION, 0, SDL_BUTTON(SDL_BUTTON_LEFT), 719, 539, 0, 0}},
        leaves{.active = {SDL_ACTIVEEVENT, /*gain=*/0, SDL_APPMOUSEFOCUS}},
        comesBack{.active = {SDL_ACTIVEEVENT, /*gain=*/1, SDL_APPMOUSEFOCUS}},
        losesKeyboard{.active = {SDL_ACTIVEEVENT, /*gain=*/0, SDL_APPINPUTFOCUS}};
    // The first walk expects a motion to vanish because of the leave that is queued after it. The
    // last one starts right after a walk that ended with a leave, and still expects its motion to
    // come out.
    const Walk cases[] = {
        {"out of it, as sdl12-compat reports it at the edge",
         {{KMOD_NONE, motion}, {KMOD_NONE, leaves}},
         {{SDL_ACTIVEEVENT, 0}}},
        {"in it again",
         {{KMOD_NONE, comesBack}, {KMOD_NONE, motion}},
         {{SDL_ACTIVEEVENT, 0}, {SDL_MOUSEMOTION, 0}}},
        {"out of it with a button held, which drags on",
         {{KMOD_NONE, drag}, {KMOD_NONE, leaves}},
         {{SDL_MOUSEMOTION, 0}, {SDL_ACTIVEEVENT, 0}}},
        {"while the keyboard goes",
         {{KMOD_NONE, motion}, {KMOD_NONE, losesKeyboard}},
         {{SDL_MOUSEMOTION, 0}, {SDL_ACTIVEEVENT, 0}}},
    };
    for (const auto& [name, steps, expected] : cases) {
        SCOPED_TRACE(name);
        KeyTable::ReleaseAll();
        EXPECT_EQ(Through(steps), expected);
    }
}
