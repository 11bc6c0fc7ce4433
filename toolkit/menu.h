// A titled column of items. A click on one reports its id and hides the menu.
#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "toolkit/base.h"
#include "toolkit/scrolling.h"

using PTK_MenuCallback = void (*)(int id);

class PTK_Menu : public PTK_Base {
public:
    bool Scroll = false;  ///< The right tenth is a strip with a knob. A click beside the knob turns a page.
    std::string Title;
    float Position = 0;  ///< From 0, the top, to 1, the end.
    PTK_MenuCallback ItemCallback = nullptr;

    PTK_Menu(PTK_Window* window, Rect bounds) : PTK_Base(window, bounds, WidgetMenu) {}

    /// Puts an item at the top, with the text cut to MaxTextLength.
    void Push(std::string_view text, int id);
    void PurgeList();
    int Count() const { return Items.size(); }
    /// The smallest positive id that no item has.
    int GetFreeID() const;

    void Draw() override;
    void Handle(const PTK_Event& event) override;

private:
    struct Item {
        std::string Text;
        int ID;
    };

    double StripWidth() const { return Scroll ? W / 10.0 : 0; }
    int ItemWidth() const { return int(W - StripWidth()); }
    ShownRows Shown() const;
    Rect RowBox(int row) const;
    bool HasKnob() const { return Scroll && Shown().Count < Count(); }
    double KnobTop() const;
    void Press(int x, int y);
    void DragKnob(int y);

    std::deque<Item> Items;  ///< Top first.
    int GrabOffset = 0;      ///< From the top of the knob to the pointer that holds it.
};
