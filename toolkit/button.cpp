/*
 * Draws buttons and turns left presses into state: a plain button is active while held, a toggle
 * flips on each press, and a radio button first switches its group off.
 */
#include "toolkit/button.h"

#include <SDL.h>

#include "toolkit/paint.h"
#include "toolkit/text.h"

void PTK_Group::Off() {
    for (PTK_Button* button : Members) {
        button->Active = false;
        button->MarkDirty();
    }
}

void PTK_Button::Glyphic(PTK_Glyphic image) {
    Image = std::move(image);
    MarkDirty();
}

void PTK_Button::Group(PTK_Group* group) {
    group->Push(this);
    RadioGroup = group;
    Toggle = true;
}

void PTK_Button::Draw() {
    constexpr float PressedOpacity = 0.75f;
    ptku_Button::Draw(Bounds(), Color, Bevel, Active);
    if (Content == ContentText) {
        Font->Draw(Bounds(), Text, AlignCenter, Active);
    } else {
        Image.DrawCentered(Bounds(), Active ? PressedOpacity : 1);
    }
}

void PTK_Button::Handle(const PTK_Event& event) {
    if (event.Type != EventMouse || event.Button != SDL_BUTTON_LEFT) return;
    if (event.Down) {
        // Clearing the group clears this button too, so the flip below turns it on; pressing the
        // radio button that is already on leaves it on.
        if (RadioGroup) RadioGroup->Off();
        Active = !Toggle || !Active;
        MarkDirty();
    } else if (Active && !Toggle) {
        Active = false;
        MarkDirty();
    }
}
