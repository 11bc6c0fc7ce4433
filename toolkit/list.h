// A sorted list of texts to choose from. Its owner scrolls it, usually from a scroll bar.
#pragma once

#include <string>
#include <vector>

#include "toolkit/base.h"
#include "toolkit/scrolling.h"

class PTK_List : public PTK_Base {
public:
    std::string Selected;  ///< The text of the item clicked last.
    float Position = 0;    ///< From 0, the top, to 1, the end.

    PTK_List(PTK_Window* window, Rect bounds) : PTK_Base(window, bounds, WidgetList) {}

    /// Replaces the items, each cut to MaxTextLength, and forgets the selection. The texts are shown in the
    /// order of their bytes, taken as signed.
    void Fill(std::vector<std::string> texts);
    void PurgeList() { Fill({}); }
    int Count() const { return Items.size(); }

    void Draw() override;
    void Handle(const PTK_Event& event) override;

private:
    ShownRows Shown() const;
    Rect RowBox(int row) const;

    std::vector<std::string> Items;
};
