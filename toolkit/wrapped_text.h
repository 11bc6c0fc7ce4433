// The text of a text area: lines wrapped at a number of characters, a cursor, and the edits made there.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// What stands in the text between a line and the next.
enum LineBreak {
    BreakNone,   ///< Nothing: a word too long for the line goes on below.
    BreakBlank,  ///< The blank at which the line wrapped.
    BreakHard,   ///< A newline.
};

struct PTK_TextLine {
    std::string Text;
    LineBreak Break = BreakNone;

    bool operator==(const PTK_TextLine&) const = default;
};

class WrappedText {
public:
    /// The most characters that typing puts on a line; at least 1. Changing it leaves the lines as they are.
    int Capacity = 1;

    /// Replaces the lines by `text`, with nothing cut from it yet. The cursor goes to the start of the last
    /// line.
    void Load(std::string_view text);
    /// The lines with what their breaks stand for: exactly what was loaded, if nothing was edited since.
    std::string Joined() const;

    int LineCount() const { return Lines.size(); }
    const std::string& Line(int index) const { return Lines[index].Text; }
    /// The line and the column of the cursor.
    int Current() const { return Row; }
    int Cursor() const { return Column; }

    /// Goes down by `lines`, or up, as far as there are lines.
    void MoveLines(int lines);
    void MoveLeft();
    void MoveRight();
    void MoveHome() { Column = 0; }
    void MoveEnd() { Column = Length(); }

    /// Wraps the line first if it is full.
    void Insert(char character);
    void NewLine() { BreakAtCursor(BreakHard); }
    /// Removes the character at the cursor, but never joins lines.
    void Delete() { Lines[Row].Text.erase(Column, 1); }
    /// Removes the character before the cursor. At the start of a line, as many words as fit then move up.
    void Backspace();
    /// Moves the current line into the kill buffer.
    void KillLine();
    /// Inserts a copy of the kill buffer above the current line; with nothing cut, it changes nothing. The
    /// end of a wrapped paragraph that the last kill cut rejoins it instead, if the cursor is still on the
    /// line where the kill left it.
    void Yank();

private:
    /// A KillLine that took the end off a wrapped paragraph, and the breaks that putting it back restores:
    /// the kill may have made the line above end the paragraph, and the kill buffer's own break hard. It
    /// holds only while no line is split or joined, since the rows that it names would then be other lines.
    struct Cut {
        int At;  ///< Where the line was.
        LineBreak Joining, Own;
        int Left = 0;  ///< The line that the kill left the cursor on.
    };

    int Length() const { return Lines[Row].Text.size(); }
    /// Moves the current line from `column` on to a new line below, which also takes over its break.
    void Split(int column, LineBreak newBreak);
    void BreakAtCursor(LineBreak newBreak);
    void Wrap();
    void JoinAbove();

    std::vector<PTK_TextLine> Lines{1};
    int Row = 0, Column = 0;
    /// The line cut last, if one has been since the text was loaded.
    std::optional<PTK_TextLine> KillBuffer;
    std::optional<Cut> Shortened;  ///< If the last kill took the end off a wrapped paragraph.
};
