// A widget window on a real OpenGL context, and the user in front of it.
#pragma once

#include <gmock/gmock.h>

#include <string_view>
#include <vector>

#include "tests/support/gl_window.h"
#include "tests/support/keyboard.h"
#include "toolkit/widgets.h"

using testing::ElementsAre;
using testing::IsEmpty;

class WidgetTest : public testing::Test {
protected:
    static constexpr int Width = 400, Height = 300;
    static constexpr Rgb Background = Grey(102), CursorColor = {0, 0, 128};

    // Static because the callbacks capture nothing; all tests share it, so the constructor empties
    // it.
    static inline std::vector<PTK_CallbackReason> Reasons;
    PTK_Window Window{ASSET_FOLDER};

    WidgetTest() {
        // Window is a member and so already built when the context is opened here.
        OpenGLWindow(Width, Height);
        Window.ScreenSize(Width, Height);
        Reasons.clear();
        // Lets go of a key that an earlier test left down, as some that pan with Alt do.
        PressKey(SDLK_UNKNOWN);
    }

    /// Makes a widget whose callback records its reasons.
    template <class Widget>
    Widget* Add(Rect bounds, PTK_CallbackMask mask = MaskNone) {
        auto* widget = Window.Add<Widget>(bounds);
        // Just the reasons in the mask get recorded, so a widget added without one stays silent.
        widget->CallbackMask = mask;
        widget->Callback = [](PTK_CallbackReason reason) { Reasons.push_back(reason); };
        return widget;
    }

    void Press(int x, int y, int button = SDL_BUTTON_LEFT) {
        Window.Handle(PTK_Event::Mouse(button, true, x, y));
    }
    void Release(int x, int y, int button = SDL_BUTTON_LEFT) {
        Window.Handle(PTK_Event::Mouse(button, false, x, y));
    }
    void Move(int x, int y) { Window.Handle(PTK_Event::Motion(x, y)); }

    void Click(int x, int y) {
        Press(x, y);
        Release(x, y);
    }

    void Key(SDLKey symbol, int times = 1, int modifiers = KMOD_NONE) {
        // The event carries no key of its own, so the keyboard has to be set first. With times at
        // 0 nothing is sent.
        PressKey(symbol, modifiers);
        for (int i = 0; i < times; ++i) Window.Handle(PTK_Event::Key());
    }

    void Type(std::string_view text) {
        // Unsigned, so that "\xe9" arrives as 0xE9; a signed char would be widened to a different
        // character.
        for (unsigned char character : text) {
            PressKey(SDLKey(character), KMOD_NONE, character);
            Window.Handle(PTK_Event::Key());
        }
    }

    /// Draws what is dirty.
    Picture Frame() {
        Window.Draw();
        return Picture::Read();
    }

    /// Draws everything on a fresh background.
    Picture FullFrame() {
        Window.Clear = 1;
        Window.UpdateAll();
        return Frame();
    }
};

/// The bounding box of the pixels that satisfy `wanted`; all zero if none does.
Rect Extent(const Picture& picture, auto wanted) {
    // The right and bottom sides lie one past the last match, so a single pixel at (3, 4) gives
    // {3, 4, 1, 1}. Rows come in rising order, so bottom needs no maximum. If nothing matches,
    // right stays 0.
    int left = picture.Width, top = picture.Height, right = 0, bottom = 0;
    for (int y = 0; y < picture.Height; ++y) {
        for (int x = 0; x < picture.Width; ++x) {
            if (!wanted(picture.At(x, y))) continue;
            left = std::min(left, x), right = std::max(right, x + 1);
            top = std::min(top, y), bottom = y + 1;
        }
    }
    return right > 0 ? Rect{left, top, right - left, bottom - top} : Rect{};
}

inline Rect ExtentOf(const Picture& picture, Rgb color) {
    return Extent(picture, [&](Rgb pixel) { return pixel == color; });
}

inline Rect ExtentOfAllBut(const Picture& picture, Rgb color) {
    return Extent(picture, [&](Rgb pixel) { return pixel != color; });
}

// GoogleTest finds this by its name and prints a Rect with it when a check fails.
inline void PrintTo(Rect box, std::ostream* out) {
    *out << box.W << 'x' << box.H << " at " << box.X << ", " << box.Y;
}
