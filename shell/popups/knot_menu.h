// The popup in which the knots of the current object are typed, a column for each direction.
#pragma once

#include <vector>

#include "shell/popups/popup.h"

class PWM_KnotMenu final : public WithAccess<PWM_KnotMenu, PWM_Popup> {
public:
    explicit PWM_KnotMenu(PWM& wm);

    /// A popup opened over this one may have changed the knots.
    void Refresh() override;
    bool Exclusive() const override { return false; }

private:
    struct Column {
        int Knots = 0;  ///< How many the direction has.
        std::vector<PTK_TextInput*> Inputs;
        PTK_ScrollBar* Scroll = nullptr;  ///< None if every knot has an input.

        /// The index of the knot in the top input.
        int First() const { return Scroll ? int((Knots - std::ssize(Inputs)) * Scroll->Position) : 0; }
    };

    static void UScrollBarCallback(PTK_CallbackReason) { Access->Show(DirU); }
    static void VScrollBarCallback(PTK_CallbackReason) { Access->Show(DirV); }
    static void ApplyCallback(PTK_CallbackReason);

    int KnotCount(Direction dir) const;
    /// A popup opened over this one may have changed the object, or which one is current.
    bool StillFits(Direction dir) const;
    /// Fills a column from the object.
    void Show(Direction dir, bool keepTyped = false);

    int Object;
    std::array<Column, 2> Columns;
};
