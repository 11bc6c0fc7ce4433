// The widget window of a pane: it makes and owns the widgets, lays them out, draws them and hands them input.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <span>
#include <string>

#include "toolkit/base.h"
#include "toolkit/glyphic.h"
#include "toolkit/text.h"
#include "toolkit/xpm.h"

class PTK_Window {
public:
    PTK_Text Font;
    std::deque<std::unique_ptr<PTK_Base>> Widgets;  ///< Newest first.
    /// How many more draws begin by clearing the background. As many as every widget is due to be drawn, at
    /// first, so that what is drawn over the background alone, such as a caption, isn't drawn over itself.
    int Clear = PTK_Base::BothBuffers;
    int W = 1, H = 1;
    int PanX = 0, PanY = 0;  ///< Added to the position of every widget that isn't fixed.

    /// `directory` holds the font file.
    explicit PTK_Window(const std::string& directory) : Font(directory) {}

    /// Makes a widget that lives as long as the window.
    template <class Widget>
    Widget* Add(Rect bounds = {}) {
        auto* widget = new Widget(this, bounds);
        Widgets.emplace_front(widget);
        return widget;
    }

    /// Draws the dirty widgets into the current viewport, and leaves OpenGL's state as it was.
    void Draw();
    /// While Alt is held no widget gets the event, and a drag pans the content. A button pressed on a widget
    /// holds the window: until it is released, the other buttons go unheard.
    void Handle(const PTK_Event& event);
    /// Ends the press or the drag of any widget that is held, like a release far from them all.
    void LetGo();
    /// A button pressed on a widget holds the window, until its release or until the window lets go.
    bool Held() const { return HeldBy != 0; }
    /// Takes a new size, and scales, anchors and stretches the widgets to it. Where that would squeeze a
    /// stretched widget below its size as made, or lay widgets over each other that a larger window keeps
    /// apart, the content is laid out for the smallest size that does neither, and panning reaches the rest.
    void ScreenSize(int w, int h);

    /// Marks every widget dirty.
    void UpdateAll();
    bool TypeActive(PTK_WidgetType type) const;
    /// Ends the editing of every text input and text area, without calling back.
    void EndEditing();
    /// Where a widget is on the window.
    Rect Placed(const PTK_Base& widget) const;
    /// The bounding box, before panning, of the visible widgets that aren't fixed; all zero if there are
    /// none.
    Rect GenerateActWBB() const;

    static PTK_Glyphic GlyphicXPM(Xpm icon, PTK_Filter filter = FilterNearest);
    /// `rgba` holds four bytes a pixel, bottom row first.
    static PTK_Glyphic GlyphicRAW(const std::uint8_t* rgba, int w, int h, PTK_Filter filter);

private:
    /// `later` are the widgets drawn after it, from the lowest layer up.
    void DrawWidget(PTK_Base& widget, std::span<PTK_Base* const> later);
    /// Anchors and stretches the widgets to the window, or to the smallest size that keeps them apart.
    void LayOut();
    void Offer(const PTK_Event& event);
    bool OnWidget(int x, int y) const;
    void Pan(const PTK_Event& event);

    int LastX = 0, LastY = 0;  ///< The pointer at the last step of panning.
    int HeldBy = 0;
};
