/*
 * Types into a text area ten columns wide as a user would and compares what it shows with the text
 * it gives back. Edit loads a text and places the cursor, the fixture's helpers send keys, and
 * then Area->Text() gives the content while Layout() gives the wrapped lines and the cursor.
 * Random texts come from a generator that starts from its default seed in each test, so a failing
 * round comes back on the next run.
 */
#include <random>

#include "tests/toolkit/widget_test.h"

namespace {

/// Five rows of ten characters.
class TextArea : public WidgetTest {
protected:
    PTK_TextArea* Area = Add<PTK_TextArea>({0, 0, 108, 100});

    void Edit(std::string_view text, int line, int column) {
        Area->Text(text);
        if (!Area->Active) Click(5, 5);
        Key(SDLK_UP, text.size());
        Key(SDLK_DOWN, line);
        Key(SDLK_HOME);
        Key(SDLK_RIGHT, column);
    }

    /// The lines, each followed by a slash, with a bar at the cursor.
    std::string Layout() const {
        const WrappedText& lines = Area->Lines();
        std::string layout;
        for (int i = 0; i < lines.LineCount(); ++i) {
            std::string line = lines.Line(i);
            layout += (i == lines.Current() ? line.insert(lines.Cursor(), 1, '|') : line) + '/';
        }
        return layout;
    }

    /// A loaded text may hold characters that can't be typed.
    static constexpr std::string_view Typeable = "abcdefghijklm    \n",
                                      Loadable = "abcdefghijklm    \n\t\xe9";

    std::string RandomText(int length, std::string_view alphabet = Loadable) {
        std::string text;
        while (std::ssize(text) < length) text += alphabet[Random() % alphabet.size()];
        return text;
    }

    std::minstd_rand Random;
};

TEST_F(TextArea, GivesBackAnyTextAtAnyWidth) {
    for (int width : {0, 30, 44, 60, 108, 300}) {
        Area->W = width;
        for (int length = 0; length < 200; length += 3) {
            const std::string text = RandomText(length);
            Area->Text(text);
            ASSERT_EQ(Area->Text(), text);
            // Set directly, because a click can't hit an area of width 0 and would end the editing
            // begun in the round before.
            Area->Active = true;
            Key(SDLK_HOME);
            ASSERT_EQ(Area->Text(), text) << "at width " << width;
        }
    }
}

TEST_F(TextArea, TypingAnywhereInsertsIntoTheTextWhateverWraps) {
    for (int round = 0; round < 300; ++round) {
        std::string text = RandomText(40);
        Edit(text + '@', 0, Random() % 40);
        Type("#");
        // The Right keys may run over several wrapped lines, so the place is read back. Neither
        // alphabet holds '#', so the one found is the one just typed.
        const std::size_t at = Area->Text().find('#');
        std::string typed = RandomText(25, Typeable);
        for (char character : typed) character == '\n' ? Key(SDLK_RETURN) : Type({&character, 1});
        ASSERT_EQ(Area->Text(), (text + '@').insert(at, '#' + typed));
        for (int i = 0; i < Area->Lines().LineCount(); ++i) ASSERT_LE(Area->Lines().Line(i).size(), 10u);
    }
}

TEST_F(TextArea, TakesOnlyCharactersThatTheFontDraws) {
    Click(5, 5);
    Type("a\t\x7f\x01\xe9\xff b");
    PressKey(SDLK_UNKNOWN, KMOD_NONE, 0x42F);  // a Cyrillic letter, whose low byte is a slash
    Window.Handle(PTK_Event::Key());
    EXPECT_EQ(Area->Text(), "a b");
}

TEST_F(TextArea, BackspaceAnywhereDeletesOneCharacterAndTypingStaysInSight) {
    for (int round = 0; round < 300; ++round) {
        Edit(RandomText(60), 0, 20 + Random() % 30);
        Type("#");
        std::string text = Area->Text();
        // The count includes the '#': with it at index 20 and 5 deleted, characters 16 to 20 give
        // way to "abc". The 20 or more steps to the right leave room for the 15 others that may
        // go.
        const std::size_t deleted = 2 + Random() % 15, at = text.find('#') + 1 - deleted;
        Key(SDLK_BACKSPACE, deleted);
        Type("abc");
        ASSERT_EQ(Area->Text(), text.replace(at, deleted, "abc"));
        for (int i = 0; i < Area->Lines().LineCount(); ++i) ASSERT_LE(Area->Lines().Line(i).size(), 10u);
    }

    Area->W = 300;
    Edit("abcdef ghijkl mnopqr", 0, 0);
    Area->W = 108;  // which leaves the text on one line
    Key(SDLK_END), Type("s");
    EXPECT_LE(Area->Lines().Cursor(), 10);
}

TEST_F(TextArea, AFullLineWrapsAndTheCharacterLandsAtTheCursor) {
    // Each text is ten characters long, so the X forces a break. In the first three it falls at a
    // space, which then shows on neither line. The last two break at the cursor, for want of a
    // space or because the only one leads the line.
    for (auto [text, column, layout] : {std::tuple{"abc def gh", 1, "aX|bc def/gh/"},
                                        {"abc def gh", 7, "abc defX|/gh/"},
                                        {"abc def gh", 9, "abc def/gX|h/"},
                                        {"abcdefghij", 3, "abcX|/defghij/"},
                                        {" bcdefghij", 10, " bcdefghij/X|/"}}) {
        Edit(text, 0, column);
        Type("X");
        EXPECT_EQ(Layout(), layout);
    }
}

TEST_F(TextArea, KeysEditLinesAndKeepTheOtherBreaks) {
    // Layout shows a wrap and a newline alike as a slash, so Result is needed to tell which of
    // them a break is.
    struct Case {
        const char* Text;
        int Line, Column;
        std::vector<SDLKey> Keys;
        const char *Layout, *Result;
    };
    // Ctrl+K cuts the displayed line, not the whole line of the text. Ctrl+U right after it gives
    // the old text back, with the space at the wrap; once the cursor has moved, the cut goes in as
    // a line of its own with a newline. Backspace at the start of a wrapped line has no newline to
    // remove and deletes the character before the wrap, such as the j of "abcdefghijkl".
    const std::vector<Case> cases = {
        {"abcd\ne", 0, 2, {SDLK_RETURN}, "ab/|cd/e/", "ab\ncd\ne"},
        {"ab\ncd", 0, 1, {SDLK_DELETE, SDLK_DELETE}, "a|/cd/", "a\ncd"},
        {"ab\ncd", 1, 0, {SDLK_LEFT, SDLK_BACKSPACE}, "a|/cd/", "a\ncd"},
        {"abc\nd", 0, 0, {SDLK_BACKSPACE, SDLK_END, SDLK_DOWN}, "abc/d|/", "abc\nd"},
        {"ab\ncd\ne", 1, 0, {SDLK_BACKSPACE}, "ab|cd/e/", "abcd\ne"},
        {"abcde\nfg hi jkl\nm", 1, 0, {SDLK_BACKSPACE}, "abcde|fg hi/ jkl/m/", "abcdefg hi jkl\nm"},
        {"abcdefgh\nijklm", 1, 0, {SDLK_BACKSPACE}, "abcdefgh|/ijklm/", "abcdefghijklm"},
        {"abcde\nfghijk l", 1, 0, {SDLK_BACKSPACE}, "abcde|/fghijk l/", "abcdefghijk l"},
        {"abcdefghijkl", 1, 0, {SDLK_BACKSPACE}, "abcdefghi|/kl/", "abcdefghikl"},
        {"abc", 0, 2, {SDLK_k}, "|/", ""},
        {"abcd\ne", 0, 4, {SDLK_k}, "e|/", "e"},
        {"abc\nd", 0, 0, {SDLK_k, SDLK_u, SDLK_u}, "abc/abc/|d/", "abc\nabc\nd"},
        {"abcdef ghijk\nl", 0, 0, {SDLK_k, SDLK_u}, "abcdef/|ghijk/l/", "abcdef ghijk\nl"},
        {"abcdef ghijk\nl", 1, 0, {SDLK_k}, "abcdef/|l/", "abcdef\nl"},
        {"abcdef ghijk\nl", 1, 0, {SDLK_k, SDLK_u}, "abcdef/ghijk/|l/", "abcdef ghijk\nl"},
        {"abcdef ghijk\nl",
         1,
         0,
         {SDLK_k, SDLK_DOWN, SDLK_UP, SDLK_u},
         "ghijk/|abcdef/l/",
         "ghijk\nabcdef\nl"},
        {"abcdef ghijk", 1, 0, {SDLK_k, SDLK_u}, "abcdef/|ghijk/", "abcdef ghijk"},
        {"abcdef ghijk", 1, 0, {SDLK_k, SDLK_u, SDLK_u}, "abcdef/ghijk/|ghijk/", "abcdef ghijk\nghijk"},
        // The line below joins up to where the cursor went, which leaves as many lines as the cut did.
        {"abcdef ghijk\nxy", 1, 0, {SDLK_k, SDLK_BACKSPACE, SDLK_u}, "ghijk/abcdef|xy/", "ghijk\nabcdefxy"},
        // A new line has come to where the cut left the cursor.
        {"abcdef ghijk\nxy",
         1,
         0,
         {SDLK_k, SDLK_UP, SDLK_RETURN, SDLK_u},
         "/ghijk/|abcdef/xy/",
         "\nghijk\nabcdef\nxy"},
    };
    for (const Case& edit : cases) {
        Edit(edit.Text, edit.Line, edit.Column);
        for (SDLKey key : edit.Keys) Key(key, 1, key == SDLK_k || key == SDLK_u ? KMOD_RCTRL : KMOD_NONE);
        EXPECT_EQ(Layout(), edit.Layout);
        EXPECT_EQ(Area->Text(), edit.Result);
    }
}

TEST_F(TextArea, CtrlUWithNothingCutSinceTheTextWasLoadedChangesNothing) {
    // The first road has to come first, while nothing has been cut at all. The second cuts
    // "delta", which loading the next text must make Ctrl+U forget.
    const std::function<void()> roads[] = {
        [] {}, [&] { Edit("delta", 0, 0), Key(SDLK_k, 1, KMOD_LCTRL); },  // from the text loaded before
    };
    for (const auto& road : roads) {
        road();
        Edit("alpha\nbeta\ngamma", 1, 2);
        Key(SDLK_u, 1, KMOD_LCTRL);
        EXPECT_EQ(Layout(), "alpha/be|ta/gamma/");
        EXPECT_EQ(Area->Text(), "alpha\nbeta\ngamma");
    }
}

TEST_F(TextArea, AClickOrEscapeEndsEditingButTheScrollBarDoesNot) {
    Click(5, 5);
    Click(98, 50);
    EXPECT_TRUE(Area->Active);
    Key(SDLK_ESCAPE);
    EXPECT_FALSE(Area->Active);
    Click(5, 5);
    Click(5, 5);
    EXPECT_FALSE(Area->Active);
}

TEST_F(TextArea, TheCursorStaysOnItsLineAndInViewAsTheTextGrows) {
    const std::string blankLines(40, '\n');
    Edit(blankLines, 33, 0);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(ExtentOf(Frame(), CursorColor), (Rect{2, 20 * ((33 + i) % 5) + 2, 2, 16}));
        Type("a");
        Key(SDLK_RETURN);
    }
    EXPECT_EQ(Area->Text(), std::string(blankLines).insert(33, "a\na\na\na\na\na\na\na\n"));
}

TEST_F(TextArea, ALineTooLongToShowIsCutInsteadOfLeftOut) {
    Area->W = 300;
    Area->Text(std::string(30, 'H'));
    // The crop leaves out the right edge, where the narrower area cuts the line. Setting W alone
    // doesn't wrap the text again, so it is still laid out for 300.
    const Picture start = FullFrame().Crop(0, 0, 80, 18);
    Area->W = 108;
    EXPECT_TRUE(FullFrame().Crop(0, 0, 80, 18) == start);
}

TEST_F(TextArea, FollowsItsScrollBar) {
    Area->H = 200;
    Area->Resize();
    Edit(std::string(40, '\n'), 0, 0);
    for (int first = 1; first < 30; ++first) {
        Frame();
        Click(98, 190);
        Frame();
        ASSERT_EQ(Area->First, first);
    }
    // No release follows, so the bar is still held when the pointer leaves it for the corner,
    // which pulls the view back to the first line.
    Press(98, 120);
    Move(0, 0);
    Frame();
    EXPECT_EQ(Area->First, 0);
}

}  // namespace
