/*
 * Draws a label's optional raised background first, then its text or image on top.
 */
#include "toolkit/label.h"

#include "toolkit/paint.h"

void PTK_Label::Glyphic(PTK_Glyphic image) {
    Image = std::move(image);
    MarkDirty();
}

void PTK_Label::Draw() {
    constexpr int BevelWidth = 2;
    if (Bevel) ptku_Button::Raised(Bounds(), Color);
    if (Content == ContentText) {
        Font->Draw(Bounds(), Text, Align, false);
    } else if (Fill) {
        // The smaller box leaves the bevel uncovered.
        Image.Draw(Bounds().Grown(-BevelWidth));
    } else {
        Image.DrawCentered(Bounds());
    }
}
