/*
 * Edits wrapped text beside a scroll bar that is a widget of its own. A new text waits in Pending
 * until Prepare loads it, which drawing, keys and the click that starts editing all do before they
 * touch Content. Draw then lets Scroll reconcile three things, the bar, the cursor and the first
 * line shown, before it paints the rows. The bar and the text area share no callback: they meet
 * only in the bar's Position, which Scroll compares with the value it last left there.
 */
#include "toolkit/text_area.h"

#include <algorithm>
#include <cmath>

#include "platform/key_table.h"
#include "toolkit/paint.h"
#include "toolkit/scrolling.h"
#include "toolkit/window.h"

namespace {

constexpr int BarWidth = 20;

}  // namespace

PTK_TextArea::PTK_TextArea(PTK_Window* window, Rect bounds)
    : PTK_Base(window, bounds, WidgetTextArea), ScrollBar(window->Add<PTK_ScrollBar>({0, 0, BarWidth, 0})) {
    // The bar was added without a place or height; this gives it both. The call is qualified
    // because virtual dispatch doesn't reach derived classes from a constructor.
    PTK_TextArea::Resize();
}

void PTK_TextArea::Text(std::string_view text) {
    Pending = text;
    MarkDirty();
}

Rect PTK_TextArea::TextBox() const { return {X, Y, W - BarWidth, H}; }

// At least 1, since it is used as a divisor.
int PTK_TextArea::CharWidth() const { return std::max(PTK_Text::CharWidth(TextBox().W, FontSize), 1); }

void PTK_TextArea::Resize() {
    ScrollBar->X = TextBox().Right();
    ScrollBar->Y = Y;
    ScrollBar->H = H;
}

// With a text box 200 wide and characters 8 wide, a line holds 200 / 8 - 1 = 24. The capacity is
// set before loading, so that the text is wrapped for the present width. Dropping Pending
// afterwards keeps a later call from loading it again over the user's edits.
void PTK_TextArea::Prepare() {
    // The last cell of a line is kept for the cursor.
    Content.Capacity = std::max(TextBox().W / CharWidth() - 1, 1);
    if (!Pending) return;
    Content.Load(*Pending);
    Pending.reset();
}

void PTK_TextArea::Scroll(int rows) {
    const int lines = Content.LineCount();
    // The bar has been moved since the last drawing. The cursor moves by as many lines as the
    // view, or the loops below would pull the view back to it. With 100 lines, a bar moved from 0
    // to 0.25 takes both 25 lines down.
    if (ScrollBar->Position != BarPosition) {
        const int target = std::lround(ClampedPosition(ScrollBar->Position) * lines);
        Content.MoveLines(target - First);
        First = target;
    }
    if (lines > rows) {
        while (Content.Current() >= First + rows) First += rows;
        while (Content.Current() < First) First = std::max(First - rows, 0);
    }
    // One click on an arrow is thus worth one line, away from the ends where the bar snaps.
    ScrollBar->Step = 1.0f / lines;
    ScrollBar->Position = BarPosition = ClampedPosition(float(First) / lines);
    ScrollBar->MarkDirty();
}

void PTK_TextArea::Draw() {
    const Rect box = TextBox();
    ptku_Button::Sunken(box, Color);
    if (FontSize <= 0 || H < FontSize || box.W < CharWidth()) return;

    Prepare();
    const int rows = H / FontSize;
    Scroll(rows);
    // When all lines fit, First may still hold an old value, so it is passed over.
    const int first = Content.LineCount() > rows ? First : 0;
    for (int line = first; line < std::min(first + rows, Content.LineCount()); ++line) {
        // Narrowing the widget can leave a line too long to show in full.
        const Rect row{X, Y + FontSize * (line - first), box.W, FontSize};
        Font->Draw(row, Content.Line(line).substr(0, box.W / CharWidth()), AlignLeft, true);
        if (Active && line == Content.Current())
            ptku_Paint::Cursor(row, CharWidth() * std::min(Content.Cursor(), Content.Capacity));
    }
}

void PTK_TextArea::Handle(const PTK_Event& event) {
    if (event.Type == EventKey) {
        Key();
    } else if (event.IsPress() && event.X < TextBox().Right()) {
        if (Active) return EndEditing();
        // A pending text has to be loaded first, or the cursor would go to the end of the old one.
        Prepare();
        Content.MoveEnd();
        Active = true;
    }
    // The area reads the bar only when it draws, so dragging the thumb must redraw the area too.
    // Other motion changes nothing here.
    if (event.Type != EventMotion || ScrollBar->Active) MarkDirty();
}

void PTK_TextArea::EndEditing() {
    Active = false;
    Content.MoveHome();
    MarkDirty();
}

void PTK_TextArea::Key() {
    Prepare();
    switch (KeyTable::KS.sym) {
        case SDLK_UP: return Content.MoveLines(-1);
        case SDLK_DOWN: return Content.MoveLines(1);
        case SDLK_LEFT: return Content.MoveLeft();
        case SDLK_RIGHT: return Content.MoveRight();
        case SDLK_HOME: return Content.MoveHome();
        case SDLK_END: return Content.MoveEnd();
        case SDLK_ESCAPE: return EndEditing();
        case SDLK_DELETE: return Content.Delete();
        case SDLK_BACKSPACE: return Content.Backspace();
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Content.NewLine();
        default: break;
    }
    // Ctrl is looked at first because Typed gives 0 while it is held.
    if (KeyTable::CtrlInMask()) {
        if (KeyTable::KS.sym == SDLK_k) Content.KillLine();
        if (KeyTable::KS.sym == SDLK_u) Content.Yank();
    } else if (const char character = PTK_Text::Typed()) {
        Content.Insert(character);
    }
}
