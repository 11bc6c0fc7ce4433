/*
 * Shows a titled column of items beside a scroll strip, and turns presses and drags into a choice
 * or a new scroll position. Drawing and hit tests both take their rows from Shown and RowBox, so a
 * press finds the item that was drawn there. Choosing an item hides the menu.
 */
#include "toolkit/menu.h"

#include <algorithm>

#include "toolkit/paint.h"
#include "toolkit/text.h"

namespace {

constexpr int TitleHeight = 25, ItemsTop = 30, RowHeight = 20;
constexpr int KnobInset = 2;
constexpr Rgb FrameColor = {128, 144, 160}, ItemColor = Grey(160);

}  // namespace

// New items go to the front, so the last one pushed is listed first.
void PTK_Menu::Push(std::string_view text, int id) {
    Items.push_front({std::string(text.substr(0, MaxTextLength)), id});
    MarkDirty();
}

void PTK_Menu::PurgeList() {
    Items.clear();
    MarkDirty();
}

// Gives the lowest unused number from 1: with 1, 2 and 4 taken, 3.
int PTK_Menu::GetFreeID() const {
    int id = 1;
    while (std::ranges::find(Items, id, &Item::ID) != Items.end()) ++id;
    return id;
}

ShownRows PTK_Menu::Shown() const { return ShownRows::At(Position, (H - ItemsTop) / RowHeight, Count()); }

Rect PTK_Menu::RowBox(int row) const { return {X, Y + ItemsTop + RowHeight * row, ItemWidth(), RowHeight}; }

double PTK_Menu::KnobTop() const {
    return Y + KnobInset + ClampedPosition(Position) * (H - StripWidth() - 2 * KnobInset);
}

void PTK_Menu::Draw() {
    const Rect title{X, Y, ItemWidth(), TitleHeight};
    ptku_Button::Raised(title, FrameColor);
    Font->Draw(title, Title, AlignCenter, false);

    const Rect strip{title.Right(), Y, int(StripWidth()), H};
    if (Scroll) ptku_Button::Sunken(strip, FrameColor);
    if (HasKnob()) {
        const int side = strip.W - 2 * KnobInset;
        ptku_Button::Draw({strip.X + KnobInset, int(KnobTop()), side, side}, FrameColor, true, Active);
    }

    const ShownRows shown = Shown();
    for (int row = 0; row < shown.Count; ++row) {
        const Rect box = RowBox(row);
        ptku_Button::Raised(box, ItemColor);
        Font->Draw(box.Moved(0, 1), PTK_Text::Cut(box, Items[shown.First + row].Text), AlignCenter, false);
    }
}

// Other input returns early, so a pointer passing over an idle menu causes no redraw.
void PTK_Menu::Handle(const PTK_Event& event) {
    if (event.IsPress()) {
        Press(event.X, event.Y);
    } else if (event.IsRelease()) {
        Active = false;
    } else if (event.Type == EventMotion && Active) {
        DragKnob(event.Y);
    } else {
        return;
    }
    MarkDirty();
}

void PTK_Menu::Press(int x, int y) {
    const ShownRows shown = Shown();
    for (int row = 0; row < shown.Count; ++row) {
        if (!PGUtils::StrictlyInside(x, y, RowBox(row))) continue;
        Active = true;
        // The callback may change the items, so nothing after it uses the old row range. Hiding
        // comes last and overrides whatever the callback did to Visible.
        if (ItemCallback) ItemCallback(Items[shown.First + row].ID);
        Visible = false;
        return;
    }

    const double side = StripWidth() - 2 * KnobInset, right = X + W - KnobInset, top = KnobTop();
    if (!HasKnob() || x <= right - side || x >= right) return;
    if (top < y && y < top + side) {
        Active = true;
        GrabOffset = int(y - top);
    } else {
        // In a long menu, one pixel of the knob's way is more than a page.
        const int first = shown.First + (y <= top ? -shown.Count : shown.Count);
        // With 100 items, 10 shown and First at 20, a press below the knob gives 30.5 / 90, about
        // 0.339. The half keeps rounding errors from reaching a neighbouring row.
        Position = ClampedPosition((first + 0.5f) / (Count() - shown.Count));
    }
}

void PTK_Menu::DragKnob(int y) {
    Position = ClampedPosition((y - GrabOffset - Y) / (H - StripWidth() + 2 * KnobInset));
}
