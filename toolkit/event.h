// The input that a pane hands to its widgets, and what the widgets report back.
#pragma once

enum PTK_EventType { EventMouse = 0, EventMotion = 3, EventKey = 4 };

/// Positions are in the pixels of the widget window, origin at the top left.
struct PTK_Event {
    PTK_EventType Type;
    int X = 0, Y = 0;
    int Button = 0;  ///< SDL's number of the mouse button.
    bool Down = false;

    static constexpr PTK_Event Mouse(int button, bool down, int x, int y) {
        return {EventMouse, x, y, button, down};
    }
    static constexpr PTK_Event Motion(int x, int y) { return {EventMotion, x, y}; }
    /// The key itself is read from KeyTable::KS.
    static constexpr PTK_Event Key() { return {EventKey}; }

    constexpr bool IsPress() const { return Type == EventMouse && Down; }
    constexpr bool IsRelease() const { return Type == EventMouse && !Down; }
};

enum PTK_CallbackReason : char {
    ReasonRelease = 1,  ///< A button was released inside the widget, or anywhere while it is active.
    ReasonPress = 2,    ///< A button was pressed inside the widget.
    ReasonDrag = 3,     ///< The pointer moved while the widget is active.
    ReasonKey = 4,      ///< A key was pressed while the widget is active.
    ReasonDrawn = 6,    ///< The widget's redraw counter reached 0.
};

/// The reasons that a widget reports.
enum PTK_CallbackMask : unsigned char {
    MaskNone = 0,
    MaskPress = 1,
    MaskRelease = 2,
    MaskDrag = 4,
    MaskKey = 8,
    MaskDrawn = 0x10,
};

constexpr PTK_CallbackMask operator|(PTK_CallbackMask a, PTK_CallbackMask b) {
    return PTK_CallbackMask(+a | +b);
}

using PTK_Callback = void (*)(PTK_CallbackReason reason);
