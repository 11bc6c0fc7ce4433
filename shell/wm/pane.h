// What every pane, popup and splitter bar is to the window manager.
#pragma once

#include <optional>
#include <string>

#include "platform/response_flags.h"
#include "toolkit/rect.h"

class PWM;

enum PaneType : char {
    PanePopup = 0,
    PaneModelView = 1,
    PaneMainPanel = 2,
    PaneControlPanel = 3,
    PaneFileManager = 4,
    PaneForLoading = 5,  ///< Only to ask for a file manager.
    PaneForSaving = 6,   ///< Likewise.
    PaneBar = 7,
    PaneSceneNotes = 8,
};

enum EdgeCode { ScreenTop = -1, ScreenRight = -2, ScreenBottom = -3, ScreenLeft = -4 };
enum Side { SideLeft = 1, SideRight, SideTop, SideBottom };

/// What each side of a pane holds on to: an EdgeCode, or the id of a splitter bar. A bar keeps its first end
/// in Left and its second in Right, whichever way it runs.
struct Attachments {
    int Left = 0, Right = 0, Top = 0, Bottom = 0;

    int& Attachment(Side side) {
        return side == SideLeft ? Left : side == SideRight ? Right : side == SideTop ? Top : Bottom;
    }
    static bool IsBar(int attachment) { return attachment > 0; }
};

/// What has been typed into a pane and not yet used, kept for the next pane of its kind when the pane goes.
struct PaneDraft {
    std::string Text;
    bool Overflowed = false;  ///< Its field refused what was typed past its end, so Text is less than meant.
    /// What it was typed over, when that can be replaced: for notes, Object_Manager::NotesVersion.
    int TypedOver = 0;
};

/// A pane's part in the layout.
struct Placement : Attachments {
    int X = 0, Y = 0, W = 0, H = 0;  ///< In window pixels from the top left.
    bool Destroy = false;            ///< Delete at the next input event; never inside a handler.

    Rect Bounds() const { return {X, Y, W, H}; }
};

class PWM_Base : public Placement {
public:
    /// Redraw counts: for a change that stays, and for one step of a drag.
    static constexpr int BothBuffers = 2, NextPass = 1;
    static constexpr int BarThickness = 4;

    PWM& Wm;
    int ID = 0;  ///< Given by the list.
    const PaneType Type;
    bool Visible = true;
    int Count = BothBuffers;          ///< How many more passes draw this pane.
    bool Drawn = true;                ///< Since it was last given a pointer motion.
    std::optional<PaneType> SubType;  ///< Of a substitute: the kind of pane that it stands in for.
    int MinW = 0, MinH = 0;           ///< As far as a dragged bar may squeeze it.
    bool Discarded = false;           ///< What was typed goes with the pane.

    virtual ~PWM_Base();
    PWM_Base(const PWM_Base&) = delete;
    PWM_Base& operator=(const PWM_Base&) = delete;

    /// Neither a bar nor a popup: a pane that its attachments place.
    bool IsTile() const { return Type != PaneBar && Type != PanePopup; }

    /// Draws the pane.
    virtual void Update() = 0;
    /// Reloads what the pane shows, and has all of it drawn again.
    virtual void Refresh() {}
    /// What the pane shows has been replaced elsewhere since it was loaded. Refresh shows what is there now.
    virtual bool Outdated() const { return false; }
    /// The pane's rectangle or the size of the screen has changed.
    virtual void Reshape() {}

    // Keys, and all input of a bar, come with window coordinates; the rest is relative to the pane.

    /// The key in KeyTable::KS, pressed with the pointer at (x, y).
    virtual ResponseFlags Key(int /*x*/, int /*y*/) { return ResponseNone; }
    virtual ResponseFlags Mouse(int button, int state, int x, int y) = 0;
    /// The pointer moved with a button held.
    virtual ResponseFlags Motion(int x, int y) = 0;
    /// The pointer moved with no button held.
    virtual void Passive(int /*x*/, int /*y*/) {}
    /// The pointer entered or left.
    virtual void Active(bool /*inside*/) {}
    /// The pane's capture has ended, so it can't count on the release or the key that it may be waiting for.
    virtual void CaptureEnded() {}

    /// A command with a meaning of the pane's own.
    virtual void Misc(int /*command*/) {}
    /// True of a horizontal bar.
    virtual bool VH() const { return false; }
    /// A text is being edited, so every key is the pane's.
    virtual bool Editing() const { return false; }
    /// The key in KeyTable::KS, held down, acts again at each of its repeats: every key does while a text is
    /// edited. Any other key opens, starts or switches something, once per press however long it is held.
    virtual bool ActsAgainWhenHeld() const { return Editing(); }
    /// What has been typed into the pane and not yet saved or used, which outlives the pane unless it is
    /// discarded with it.
    virtual std::optional<PaneDraft> Draft() const { return {}; }
    /// Closes the pane, and drops what was typed into it.
    void Discard() { Destroy = Discarded = true; }
    /// While it has captured the input, a press of any button is the pane's too, wherever it is.
    virtual bool HoldsButtons() const { return true; }
    /// While a transform runs, a press of `button` at (x, y) still acts in the pane, and leaves the transform
    /// running. Any other press only ends it, if it is a left one.
    virtual bool ActsDuringTransforms(int /*button*/, int /*x*/, int /*y*/) const { return false; }
    /// True of a popup over which no menu may be opened.
    virtual bool Exclusive() const { return false; }

protected:
    PWM_Base(PWM& wm, PaneType type, const Attachments& edges = {}) : Placement{edges}, Wm(wm), Type(type) {}
};
