#include "toolkit/list.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "toolkit/paint.h"
#include "toolkit/text.h"

namespace {

constexpr int RowHeight = 18;
constexpr int Inset = 5;
constexpr Rgb Highlight = {51, 85, 136};

/// Byte order with the bytes signed, unlike std::string's; a text comes before those that go on from it.
bool Precedes(const std::string& a, const std::string& b) {
    constexpr auto Signed = [](char c) { return std::int8_t(c); };
    return std::ranges::lexicographical_compare(a, b, {}, Signed, Signed);
}

}  // namespace

void PTK_List::Fill(std::vector<std::string> texts) {
    for (std::string& text : texts) text.resize(std::min(text.size(), MaxTextLength));
    std::ranges::sort(texts, Precedes);
    Items = std::move(texts);
    Selected.clear();
    MarkDirty();
}

ShownRows PTK_List::Shown() const {
    if (RowHeight * Count() < H) return {0, Count()};
    // The inset would push the last of the rows over the edge, but a list with room for one row shows it.
    const int rows = H / RowHeight;
    return ShownRows::At(Position, rows > 1 ? rows - 1 : rows, Count());
}

Rect PTK_List::RowBox(int row) const {
    return {X + Inset, Y + Inset + RowHeight * row, W - 2 * Inset, RowHeight};
}

void PTK_List::Draw() {
    ptku_Button::Sunken(Bounds(), Color);
    const ShownRows shown = Shown();
    for (int row = 0; row < shown.Count; ++row) {
        const std::string& item = Items[shown.First + row];
        const Rect box = RowBox(row);
        if (item == Selected) {
            // Nothing would erase a highlight that hung over the edge of the list.
            const int height = std::min(RowHeight + 1, Bounds().Bottom() - 1 - box.Y);
            ptku_Button::Draw({box.X - 1, box.Y, box.W + 2, height}, Highlight, false, true);
        }
        Font->Draw(box, PTK_Text::Cut(box, item), AlignLeft, true);
    }
}

void PTK_List::Handle(const PTK_Event& event) {
    if (!event.IsPress()) return;
    const ShownRows shown = Shown();
    for (int row = 0; row < shown.Count; ++row) {
        if (!PGUtils::StrictlyInside(event.X, event.Y, RowBox(row))) continue;
        Active = true;
        Selected = Items[shown.First + row];
    }
    MarkDirty();
}
