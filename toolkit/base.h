// What every widget has. The pane that makes a widget reads and writes these fields directly.
#pragma once

#include <cstddef>

#include "core/math/rgb.h"
#include "toolkit/container.h"
#include "toolkit/event.h"
#include "toolkit/rect.h"

class PTK_Text;
class PTK_Window;

enum PTK_WidgetType {
    WidgetButton = 0,
    WidgetLabel = 1,
    WidgetMenu = 2,
    WidgetScrollBar = 3,
    WidgetTextInput = 4,
    WidgetSlider = 5,
    WidgetList = 7,
    WidgetTextArea = 8,
};

/// The window edges that a widget keeps its distance from. Left wins over right, and top over bottom.
enum PTK_Anchor : unsigned char {
    AnchorNone = 0,
    AnchorLeft = 1,
    AnchorRight = 2,
    AnchorTop = 4,
    AnchorBottom = 8,
};

enum PTK_Stretch : unsigned char { StretchNone = 0, StretchWidth = 1, StretchHeight = 2 };

constexpr PTK_Anchor operator|(PTK_Anchor a, PTK_Anchor b) { return PTK_Anchor(+a | +b); }
constexpr PTK_Stretch operator|(PTK_Stretch a, PTK_Stretch b) { return PTK_Stretch(+a | +b); }

/// What a button or a label shows.
enum PTK_Content { ContentText, ContentImage };

class PTK_Base {
public:
    /// A change is drawn this many times, once into each buffer of the screen.
    static constexpr int BothBuffers = 2;
    /// Drawn after every other.
    static constexpr unsigned char TopLayer = 255;
    /// The longest text of a field, or of an item of a list or menu.
    static constexpr std::size_t MaxTextLength = 255;

    const PTK_WidgetType Type;
    bool Active = false;  ///< Pressed, switched on, being edited or being dragged.
    bool Visible = true;
    /// Relative to the container, but relative to the window during Draw and pointer events.
    int X, Y, W, H;
    PTK_Anchor Anchor = AnchorNone;
    PTK_Stretch Stretch = StretchNone;
    /// As made. Stretching never leaves less: a window too small for that lays its widgets out larger.
    int MinW, MinH;
    int OffsetX = 0, OffsetY = 0;           ///< The distance from the anchored edges.
    int MarginRight = 0, MarginBottom = 0;  ///< The distance that stretching keeps from the window's edges.
    bool Fixed = false;                     ///< Stays put when the window's content is panned.
    bool ScaleW = false, ScaleH = false;    ///< Grows in proportion with the window.
    unsigned char Layer = 0;                ///< Lower layers are drawn first.
    int Redraw = BothBuffers;               ///< How many more draws of the window will draw this widget.
    Rgb Color = Grey(128);
    PTK_CallbackMask CallbackMask = MaskNone;
    PTK_Callback Callback = nullptr;
    PTK_Container* Container = nullptr;
    PTK_Text* const Font;
    PTK_Window* const Window;

    virtual ~PTK_Base() = default;
    PTK_Base(const PTK_Base&) = delete;
    PTK_Base& operator=(const PTK_Base&) = delete;

    Rect Bounds() const { return {X, Y, W, H}; }
    void MarkDirty() { Redraw = BothBuffers; }

    virtual void Draw() = 0;
    virtual void Handle(const PTK_Event&) {}
    /// Called when the window has placed the widget anew.
    virtual void Resize() {}
    /// A widget that takes typing stops taking it, and keeps what was typed.
    virtual void EndEditing() {}

protected:
    PTK_Base(PTK_Window* window, Rect bounds, PTK_WidgetType type);
};
