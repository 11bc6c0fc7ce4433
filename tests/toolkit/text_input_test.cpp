/*
 * Drives a one-line field with the prefix "MA:" through clicks and keys and checks its text,
 * callbacks and pixels; a click starts the editing and a second one ends it, so the number of
 * clicks before typing matters.
 */
#include "tests/toolkit/widget_test.h"

namespace {

class TextInput : public WidgetTest {
protected:
    PTK_TextInput* Field = Add<PTK_TextInput>({0, 0, 100, 20}, MaskPress | MaskKey);

    TextInput() { Field->Prefix = "MA:"; }
};

TEST_F(TextInput, IsEditedFromAClickToReturnOrAnotherClick) {
    Field->Text = "ad";
    Type("x");
    Click(50, 10);
    Type("e");
    Key(SDLK_RETURN);
    Type("x");
    EXPECT_THAT(Reasons, ElementsAre(ReasonPress, ReasonKey, ReasonKey));

    Click(50, 10);
    // Nine steps go past either end of "ade", so the cursor must stop there: Backspace then finds
    // nothing to delete, and after one step right "bc" lands behind the a.
    Key(SDLK_LEFT, 9);
    Key(SDLK_BACKSPACE);
    Key(SDLK_RIGHT);
    Key(SDLK_LSHIFT);
    Type("bc");
    Key(SDLK_RIGHT, 9);
    Key(SDLK_BACKSPACE);
    Click(50, 10);
    Type("x");
    EXPECT_EQ(Field->FullText(), "MA:abcd");
}

TEST_F(TextInput, TakesOnlyCharactersThatTheFontDraws) {
    Click(50, 10);
    Type("va\x1b\x7f\t\x01\x85\xe9\xff se");
    PressKey(SDLK_UNKNOWN, KMOD_NONE, 0x42F);  // a Cyrillic letter, whose low byte is a slash
    Window.Handle(PTK_Event::Key());
    EXPECT_EQ(Field->Text, "va se");
}

TEST_F(TextInput, AControlKeyTypesNothingWhicheverCharacterItComesWith) {
    Click(50, 10);
    Type("2");
    for (SDLKey key : {SDLK_a, SDLK_k, SDLK_u}) {
        // sdl12-compat gives the letter, and SDL 1.2 the control character.
        for (Uint16 character : {Uint16(key), Uint16(key - SDLK_a + 1)}) {
            PressKey(key, KMOD_RCTRL, character);
            Window.Handle(PTK_Event::Key());
        }
    }
    Type("5");
    EXPECT_EQ(Field->Text, "25");
}

TEST_F(TextInput, HoldsNoMoreThan255Characters) {
    Click(50, 10);
    Field->SetText(std::string(300, 'a'));
    Type("b");
    EXPECT_EQ(Field->Text, std::string(255, 'a'));

    // The new text has eight characters, "1.500000", so a cursor kept from the 255 before would be
    // out of range.
    Field->Value(1.5);
    Type("1");
    EXPECT_EQ(Field->Text, "1.5000001") << "the cursor was left past the end";
}

TEST_F(TextInput, ALongTextShowsWhatComesBeforeTheCursor) {
    Field->Text = "23456789";
    const Picture expected = FullFrame().Crop(0, 0, 94, 20);
    Field->Text = "0123456789abcde";
    Click(50, 10);
    // Five steps back from 15 leave ten characters before the cursor, of which the last eight,
    // 23456789, fit behind the prefix.
    Key(SDLK_LEFT, 5);
    EXPECT_TRUE(Frame().Crop(0, 0, 94, 20) == expected);
    EXPECT_EQ(ExtentOf(Frame(), CursorColor), (Rect{94, 2, 2, 16}));
    Key(SDLK_LEFT, 8);
    EXPECT_EQ(ExtentOf(Frame(), CursorColor), (Rect{42, 2, 2, 16}));
}

}  // namespace
