/*
 * Keeps text as wrapped lines, each with the break that follows it, so that Joined can restore the
 * newlines and blanks that wrapping took out. Typing wraps a full line through Wrap and Split, and
 * Backspace at the start of a line undoes a break through JoinAbove. The edits share Row and
 * Column, which must name an existing line and a place within it or at its end. KillLine hands a
 * line to Yank through KillBuffer, with Shortened recalling the breaks around it.
 */
#include "toolkit/wrapped_text.h"

#include <algorithm>
#include <utility>

namespace {

/// The index of the last blank up to `limit`; 0 if there is none, as a blank there can't divide a line
/// either.
int LastBlank(const std::string& text, std::size_t limit = std::string::npos) {
    const std::size_t index = text.rfind(' ', limit);
    return index == std::string::npos ? 0 : index;
}

}  // namespace

void WrappedText::Load(std::string_view text) {
    Lines.assign(1, {});
    Row = Column = 0;
    for (char character : text) {
        if (character == '\n') {
            NewLine();
        } else {
            Insert(character);
        }
    }
    MoveHome();
    KillBuffer.reset();
    Shortened.reset();
}

std::string WrappedText::Joined() const {
    std::string text;
    for (const PTK_TextLine& line : Lines) {
        text += line.Text;
        if (line.Break == BreakHard) text += '\n';
        if (line.Break == BreakBlank && &line != &Lines.back()) text += ' ';
    }
    return text;
}

void WrappedText::MoveLines(int lines) {
    Row = std::clamp(Row + lines, 0, LineCount() - 1);
    Column = std::min(Column, Length());
}

void WrappedText::MoveLeft() {
    if (Column > 0) {
        --Column;
    } else if (Row > 0) {
        --Row;
        MoveEnd();
    }
}

void WrappedText::MoveRight() {
    if (Column < Length()) {
        ++Column;
    } else if (Row + 1 < LineCount()) {
        ++Row;
        MoveHome();
    }
}

// One wrap may not be enough after Capacity has been lowered, as it breaks the line only at its
// last blank.
void WrappedText::Insert(char character) {
    while (Length() >= Capacity) Wrap();
    Lines[Row].Text.insert(Column++, 1, character);
}

void WrappedText::Split(int column, LineBreak newBreak) {
    Shortened.reset();
    PTK_TextLine& upper = Lines[Row];
    PTK_TextLine lower{upper.Text.substr(column), std::exchange(upper.Break, newBreak)};
    upper.Text.resize(column);
    Lines.insert(Lines.begin() + Row + 1, std::move(lower));
}

void WrappedText::BreakAtCursor(LineBreak newBreak) {
    Split(Column, newBreak);
    // Split leaves the cursor at the end of the upper line, so this steps to the start of the new
    // one.
    MoveRight();
}

// With a capacity of 5 and the cursor at the end of "ab cd", the blank at 2 goes, "cd" moves down
// and the cursor lands on column 5 - 3 = 2.
void WrappedText::Wrap() {
    if (const int blank = LastBlank(Lines[Row].Text); blank > 0) {
        Lines[Row].Text.erase(blank, 1);
        Split(blank, BreakBlank);
        if (Column > blank) {
            ++Row;
            Column -= blank + 1;
        }
    } else if (Column < Length()) {
        Split(Column, BreakNone);
    } else {
        BreakAtCursor(BreakNone);
    }
}

void WrappedText::Backspace() {
    if (Column > 0) {
        --Column;
        Delete();
    } else if (Row > 0) {
        JoinAbove();
    }
}

void WrappedText::JoinAbove() {
    Shortened.reset();
    MoveLeft();
    PTK_TextLine &upper = Lines[Row], &lower = Lines[Row + 1];
    // What goes is what the break stands for or, in the middle of a word, the character before it.
    if (std::exchange(upper.Break, BreakNone) == BreakNone && Column > 0) Backspace();

    const int room = std::max(Capacity - Length(), 0);
    if (upper.Text.empty() || std::ssize(lower.Text) <= room) {
        upper = {upper.Text + lower.Text, lower.Break};
        Lines.erase(Lines.begin() + Row + 1);
    } else {
        // With room for 5, "big world" gives up "big" and leaves " world"; with no blank in reach
        // nothing moves.
        const int moved = LastBlank(lower.Text, room);  // the blank stays on the lower line
        upper.Text += lower.Text.substr(0, moved);
        lower.Text.erase(0, moved);
    }
}

void WrappedText::KillLine() {
    const bool last = Row == LineCount() - 1;
    Shortened.reset();
    if (Row > 0 && Lines[Row - 1].Break != BreakHard && (last || Lines[Row].Break == BreakHard))
        Shortened = {Row, Lines[Row - 1].Break, Lines[Row].Break};

    KillBuffer = std::exchange(Lines[Row], {});
    // A paragraph that loses its last line still ends there.
    if (KillBuffer->Break == BreakHard && Row > 0) Lines[Row - 1].Break = BreakHard;
    // The last line needs no break where it is, but it does wherever it is put back.
    if (last) KillBuffer->Break = BreakHard;
    if (LineCount() > 1) Lines.erase(Lines.begin() + Row);
    // The row cut may have been the last, and the column may lie past the end of the line that is
    // current now.
    MoveLines(0);
    if (Shortened) Shortened->Left = Row;
}

void WrappedText::Yank() {
    if (!KillBuffer) return;
    int at = Row;
    PTK_TextLine line = *KillBuffer;
    const auto cut = std::exchange(Shortened, std::nullopt);
    // Killing the last of three lines gives an At of 2 but a Left of 1, so the line goes back
    // below the cursor, not above it.
    if (cut && Row == cut->Left) {
        at = cut->At;
        Lines[at - 1].Break = cut->Joining;
        line.Break = cut->Own;
    }
    Lines.insert(Lines.begin() + at, std::move(line));
    MoveLines(1);
}
