// The random user's longer plans. None takes for granted that its earlier steps have worked.
#include <gtest/gtest.h>

#include "platform/key_table.h"
#include "shell/panes/main_panel.h"
#include "tests/random_input/random_user.h"

namespace {

// The least in which every widget is in reach, and none lies on another.
constexpr int RoomyWidth = 600, RoomyHeight = 512, RoomyPaneHeight = 150;

// TryToChoose never goes beyond the fourth row of a menu, however many rows it has.
constexpr int RowsOfMenu = 4;

// Make looks up a caption by its PrimitiveCode, so the order here has to be that of the codes, and
// MakeAny needs a caption for each code below PrimitiveCount.
constexpr std::array PrimitiveButtons = {"NURBS Curve", "NURBS Surface", "NURBS Circle",
                                         "NURBS Tube",  "NURBS Torus",   "NURBS Sphere"};

}  // namespace

// They are dealt like cards, so that a short walk runs them all. Those that often fail are in twice.
void RandomUser::Errand() {
    using U = RandomUser;
    // A new hand is dealt only once the last is used up. It has 24 cards for 21 different errands,
    // so the 24 calls after a deal run each errand at least once.
    if (ErrandsLeft.empty())
        ErrandsLeft = {&U::Transform,   &U::Extrude,        &U::Loft,         &U::Blend,
                       &U::Rebuild,     &U::TypeNumbers,    &U::Delete,       &U::ClearScene,
                       &U::Quit,        &U::UseObjectTools, &U::UseMaterials, &U::UseConstructionPage,
                       &U::Render,      &U::UseSettings,    &U::Rearrange,    &U::WriteNotes,
                       &U::SaveAndLoad, &U::Browse,         &U::MakeAny,      &U::TypeNumbers,
                       &U::Loft,        &U::SaveAndLoad,    &U::BandAcross,   &U::NotesAcrossLoads};
    const Deed errand = AnyOf(ErrandsLeft);
    // Takes out one card equal to the errand, so the other card of a double stays in the hand.
    ErrandsLeft.erase(std::ranges::find(ErrandsLeft, errand));
    // One errand in ten starts amid whatever the last one left behind: held keys and buttons, an
    // open popup or a cramped layout.
    if (!OneIn(10)) TidyUp();
    (this->*errand)();
}

// A gesture may come in here, so after a pause the pointer, the panes and the selection need not
// be as they were. TryToPress and TryToChoose therefore look for their widgets after it.
void RandomUser::Pause() {
    if (OneIn(30)) Gesture();
    if (OneIn(30)) Expose();  // another window comes and goes, perhaps over an open popup
    Loop.EndPass();
}

void RandomUser::TidyUp() {
    for (const auto& [key, bit] : KeyTable::Modifiers)
        if (Modifiers & bit) LetGo(key);
    // The exchange empties Buttons before the first release is sent, and the loop runs over the
    // set that was in it.
    for (int button : std::exchange(Buttons, {})) Up(button);
    for (SDLKey key : {SDLK_RETURN, SDLK_ESCAPE, SDLK_ESCAPE}) Key(key);
    EXPECT_FALSE(Wm.Captured) << "neither Return nor Escape frees the input";

    // False unless exactly one pane of the type is open, so panes[0] is read only where it exists.
    // Two views fail, however wide they are.
    const auto roomy = [&](PaneType type) {
        const auto panes = Panes(type);
        return panes.size() == 1 && panes[0]->W >= RoomyWidth && panes[0]->H >= RoomyPaneHeight;
    };
    // A window of 600 x 511 is resized, and that is all. In one that is large enough, Ctrl+Space
    // is pressed if a popup is open, and three times in four if the view or the main panel isn't
    // roomy. The fourth time the errand has to manage in the layout as it is.
    if (Wm.ScreenW < RoomyWidth || Wm.ScreenH < RoomyHeight)
        Resize(RoomyWidth, RoomyHeight);
    else if (!Panes(PanePopup).empty() || (!(roomy(PaneModelView) && roomy(PaneMainPanel)) && !OneIn(4)))
        Key(SDLK_SPACE, KMOD_LCTRL);
    Pause();
}

// Does nothing if the caption isn't on show, as when an earlier step has failed to open its popup.
// Callers can't tell whether the button was pressed.
void RandomUser::TryToPress(std::string_view caption) {
    Pause();
    if (Shows(caption)) Press(caption);
}

// Takes a random row of the first menu found: 0 or 1 in a menu of two rows, 0 to 3 in one of ten.
// So an errand that opens a menu may end up with another of its commands.
void RandomUser::TryToChoose() {
    Pause();
    const auto menus = Widgets(WidgetMenu);
    if (!menus.empty())
        Choose(Below(std::min(dynamic_cast<PTK_Menu&>(*menus[0].Widget).Count(), RowsOfMenu)));
}

void RandomUser::ShowPage(int page) {
    if (!Panes(PaneMainPanel).empty() && Pane<PWM_MainPanel>(PaneMainPanel).Page == page) return;
    Move({Wm.ScreenW / 2, Wm.ScreenH / 2});
    Key(SDLK_SPACE);
    // The page's number is used as an index into the buttons on show after Space, so their order
    // has to follow the page codes. With too few buttons nothing is clicked, and the page stays as
    // it was.
    if (const auto buttons = Widgets(WidgetButton); page < std::ssize(buttons)) Click(buttons[page].Middle());
    Pause();
}

// A key goes to the pane under the pointer unless some pane holds the input, so the pointer is
// moved first.
void RandomUser::KeyInView(SDLKey key, int modifiers) {
    Move(OnScreen({}));
    Key(key, modifiers);
}

// Tab toggles the mode, so it is pressed only if the mode is the wrong one. A second Tab would
// undo the first.
void RandomUser::EditVertices(bool on) {
    if (Scene.Mode(ModeEdit) != on) KeyInView(SDLK_TAB);
}

// Leaves the modifier up, even if it was down before. Loft and Blend click directly while they
// hold one across several picks.
void RandomUser::Pick(Spot at, SDLKey modifier) {
    Hold(modifier);
    Click(at, SDL_BUTTON_RIGHT);
    LetGo(modifier);
}

// Gives back the current object's id whether or not a new one was made, so it may be an older
// object's, or 0 for none.
int RandomUser::Make(PrimitiveCode code) {
    ShowPage(PagePrimitives);
    TryToPress(PrimitiveButtons[code]);
    // With points being edited, the grab below would move those that are selected rather than the
    // whole object.
    EditVertices(false);
    KeyInView(SDLK_g);
    for (int steps = 0; steps < 2; ++steps) {
        Pause();  // a view follows the pointer once between two redraws
        Move(Near(Pointer, 100));
    }
    Click(Pointer);
    return Scene.CurrentID;
}

void RandomUser::MakeAny() { Make(PrimitiveCode(Below(PrimitiveCount))); }

// MakeAny may fail too, so there may still be no current object afterwards.
void RandomUser::NeedObject() {
    if (!Scene.CurrentID) MakeAny();
}

void RandomUser::UseWidgets() {
    Pause();
    for (int count = Between(2, 8); count > 0; --count) UseWidget();
}

// A modifier held or toggled on here is not let go at the end. It stays in Modifiers until
// something else releases it, TidyUp at the latest when the next errand begins with it.
void RandomUser::Transform() {
    NeedObject();
    EditVertices(OneIn(2));
    if (OneIn(3)) SplitView();
    for (int picks = Below(4); picks > 0; --picks) Pick(OnObject(Scene.CurrentID), SDLK_LSHIFT);
    // A modifier may be held down already when the key is pressed.
    if (OneIn(3)) Hold(OneIn(3) ? SDLK_LSHIFT : SDLK_LCTRL);
    KeyInView(SDLKey(AnyOf(std::string_view("grs"))));
    if (OneIn(4)) Key(SDLK_d, KMOD_LSHIFT);
    for (int steps = Between(2, 5); steps > 0; --steps) {
        Pause();
        // Six steps in ten move the pointer. The others disturb the running transform with a
        // modifier, another view or a click elsewhere, for which the left button is left out: it
        // is kept for the endings below.
        switch (Below(10)) {
            case 0:
            case 1: ToggleModifier(); break;
            case 2: UseAnotherView(); break;
            case 3: ClickElsewhere(Between(SDL_BUTTON_MIDDLE, SDL_BUTTON_RIGHT)); break;
            default: Move(Near(Pointer, 100));
        }
        if (OneIn(8)) Gesture();
        if (OneIn(30)) ResizeWindow();
    }
    // Two endings in six are Escape, one is a left click away from the pointer's place, and three
    // are a click right where it is.
    switch (Below(6)) {
        case 0:
        case 1: return Key(SDLK_ESCAPE);
        case 2: return ClickElsewhere(SDL_BUTTON_LEFT);
        default: return Click(Pointer);
    }
}

void RandomUser::SplitView() {
    const auto views = Panes(PaneModelView);
    if (views.empty()) return;
    // A copy of the bounds, which the moves and the click below go by.
    const Rect view = AnyOf(views)->Bounds();
    const Spot through = In(view);
    // The bar below the view, or above it, split through the pointer where it leaves the view.
    for (const PWM_Base* bar : Panes(PaneBar)) {
        const Rect line = bar->Bounds();
        // Right() and Bottom() lie just past the last pixel. A view with Y 0 and H 300 ends in row
        // 299, so the bar below it has Y 300, and the pointer leaves the view from row 299.
        const bool touches = line.X <= through.X && through.X < line.Right() &&
                             (line.Y == view.Bottom() || line.Bottom() == view.Y);
        if (!touches) continue;
        Move(through);
        Move({through.X, line.Y == view.Bottom() ? view.Bottom() - 1 : view.Y});
        return Click({through.X, line.Y + line.H / 2}, SDL_BUTTON_RIGHT);
    }
}

void RandomUser::UseAnotherView() {
    const Spot at = InPane(PaneModelView);
    switch (Below(4)) {
        case 0: return Pull(at, 40, SDL_BUTTON_MIDDLE);
        case 1: return Click(at, SDL_BUTTON_MIDDLE);
        default: return Click(at, SDL_BUTTON_RIGHT);
    }
}

// A quarter of the clicks go to a widget, a quarter to a bar, and half to a pane of one of five
// types.
void RandomUser::ClickElsewhere(int button) {
    switch (Below(4)) {
        case 0: return Click(OnWidget(), button);
        case 1: return Click(InPane(PaneBar), button);
        default:
            return Click(InPane(AnyOf(std::array{PaneMainPanel, PaneControlPanel, PaneFileManager,
                                                 PaneSceneNotes, PaneModelView})),
                         button);
    }
}

void RandomUser::BandAcross() {
    NeedObject();
    if (OneIn(2)) MakeAny();
    EditVertices(OneIn(3));
    // The splits leave narrow views, and the narrowest is used below, so that a band soon runs out
    // of it.
    for (int splits = Between(1, 3); splits > 0; --splits) SplitView();
    const auto views = Panes(PaneModelView);
    if (views.empty()) return;
    const Rect view = (*std::ranges::min_element(views, {}, &PWM_Base::W))->Bounds();
    // The scene is panned off to the side where the band goes on beyond the edge.
    const int side = OneIn(2) ? -1 : 1;
    // The pan goes the same way as the band will, by 50 to 400 pixels, and brings objects near or
    // past the edge that the band crosses.
    if (!OneIn(3)) {
        const Spot from = In(view);
        Hold(SDLK_LSHIFT);
        Drag(from, {from.X + side * Between(50, 400), from.Y}, SDL_BUTTON_MIDDLE);
        LetGo(SDLK_LSHIFT);
    }
    Move(In(view));
    Key(SDLK_b);
    const int button = OneIn(4) ? SDL_BUTTON_MIDDLE : SDL_BUTTON_LEFT;
    Move(In(view));
    Down(button);
    // Out across an edge, into a neighbour or beyond the window.
    const int across = side < 0 ? view.X - Between(1, 400) : view.Right() + Between(0, 400);
    Move(Near(Pointer, 20));
    Move({across, Between(-20, Wm.ScreenH + 20)});
    if (OneIn(3)) Pause();
    Up(button);
}

void RandomUser::Extrude() {
    // All the points of a curve are a boundary, and what is extruded stays selected.
    Make(OneIn(2) ? PrimitiveCurve : PrimitiveCircle);
    EditVertices(true);
    KeyInView(SDLK_a);
    for (int rounds = Between(1, 4); rounds > 0; --rounds) {
        // One round in five presses X instead, so that later rounds extrude what a deletion has
        // left.
        KeyInView(OneIn(5) ? SDLK_x : SDLK_e);
        TryToChoose();
        Pause();
        Wander();
        // Wander may have left the pointer over any pane, so the click that ends the round is made
        // back in the view.
        Click(OnScreen({}));
    }
}

// The loop that makes the sections gives up with a chance of one in twelve at each turn, so it
// ends even if nothing can be made, and the loft is sometimes tried with too few.
void RandomUser::Loft() {
    if (!OneIn(4)) ClearScene();  // a surface among the sections has the loft refused
    while (Scene.ObjNum() < 3 && !OneIn(12)) Make(OneIn(2) ? PrimitiveCurve : PrimitiveCircle);
    EditVertices(false);
    Pause();
    Click(OnObject(Scene.CurrentID), SDL_BUTTON_RIGHT);
    // Shift may stay down from one pick to the next, across other keys.
    const bool holding = OneIn(2);
    if (holding) Hold(SDLK_LSHIFT);
    for (int id : Scene.GetIDS()) {
        // A click may hit another object that lies in front, so each gets up to three tries, and
        // none once it is selected.
        for (int tries = 0; tries < 3 && !Scene.Active(id); ++tries) {
            holding ? Click(OnObject(id), SDL_BUTTON_RIGHT) : Pick(OnObject(id), SDLK_LSHIFT);
            if (holding && OneIn(3)) KeysBetweenPicks();
        }
    }
    if (holding) LetGo(SDLK_LSHIFT);
    KeyInView(SDLK_l, KMOD_LSHIFT);
    if (OneIn(3)) UseWidget();
    TryToPress("Loft Surface");
}

void RandomUser::Blend() {
    const bool holding = OneIn(3);
    for (int edges = 0; edges < 2; ++edges) {
        // Without a new object, both rounds pick on the same one. They then aim at the first and
        // the last point of its mesh.
        if (OneIn(2) || !Scene.CurrentID) MakeAny();
        if (holding && edges == 0) Hold(SDLK_LCTRL);  // until both are flagged, across other keys
        Pause();
        const auto mesh = Scene.WCTssPts(Scene.CurrentID);
        // An empty mesh has no first or last point to aim at, so this edge is left out and the
        // blend is tried all the same.
        if (mesh.empty()) continue;
        const Spot edge = OnScreen(edges == 0 ? mesh.front() : mesh.back());
        holding ? Click(edge, SDL_BUTTON_RIGHT) : Pick(edge, SDLK_LCTRL);
        if (holding && OneIn(2)) KeysBetweenPicks();
    }
    if (holding) LetGo(SDLK_LCTRL);
    KeyInView(SDLK_b, KMOD_LSHIFT);
    if (OneIn(2)) UseWidget();
    TryToPress("Blend Surfaces");
}

void RandomUser::Rebuild() {
    NeedObject();
    KeyInView(SDLK_r, KMOD_LSHIFT);
    // The sliders are asked for again at each turn, since a pull may run a gesture that closes
    // their popup. The loop then ends, rather than use an index into a list that is gone.
    for (std::size_t k = 0; k < Widgets(WidgetSlider).size(); ++k)
        if (!OneIn(3)) Pull(Widgets(WidgetSlider)[k].Knob(), 30);
    TryToPress(AnyOf(std::array{"Centripetal", "Chord", "Universal"}));
    TryToPress("Rebuild");
}

void RandomUser::TypeNumbers() {
    NeedObject();
    const bool knots = OneIn(2);
    KeyInView(knots ? SDLK_k : SDLK_n);
    UseWidgets();
    // Each key has its own closing button, "Apply" after K and "OK" after N, so one flag chooses
    // both.
    TryToPress(knots ? "Apply" : "OK");
}

void RandomUser::Delete() {
    NeedObject();
    KeyInView(SDLK_x);
    TryToChoose();
}

// The menu's row is random, so the scene may keep its objects. Loft counts them afresh.
void RandomUser::ClearScene() {
    TidyUp();
    KeyInView(SDLK_x, KMOD_LCTRL);
    TryToChoose();
}

void RandomUser::Quit() {
    KeyInView(SDLK_q);
    TryToChoose();
}

void RandomUser::UseObjectTools() {
    NeedObject();
    ShowPage(PageObjectTools);
    UseWidgets();
}

void RandomUser::UseMaterials() {
    ShowPage(PageMaterials);
    // Looked for again in each round, as the last choice or a gesture in the pause may have hidden
    // it. Nothing happens between this test and Find, which counts on it.
    for (int count = Between(1, 5); count > 0 && Shows("MA:"); --count) {
        const Rect name = Find("MA:").Box;
        Click({name.X - name.H / 2, name.Y + name.H / 2});  // the button to its left opens the menu
        for (const ShownWidget& menu : Widgets(WidgetMenu))
            if (OneIn(2)) Pull({menu.Box.Right() - 8, menu.Box.Y + 8}, 50);  // its knob
        TryToChoose();
        Pause();
    }
    UseWidgets();
}

void RandomUser::UseConstructionPage() {
    ShowPage(PageConstruction);
    UseWidgets();
}

void RandomUser::Render() {
    ShowPage(PageRender);
    if (OneIn(2)) UseWidgets();
    TryToPress("Render");
    // Three passes as a rule, so that the cancelling below comes early, but 60 in one case of
    // eight, to let the render get further.
    for (int passes = OneIn(8) ? 60 : 3; passes > 0; --passes) OneIn(6) ? Gesture() : void(Idle());
    TryToPress("Cancel Render");
}

void RandomUser::UseSettings() {
    if (Panes(PaneControlPanel).empty()) return;
    const Rect panel = Pane(PaneControlPanel).Bounds();
    // Starts just under the panel and pulls its lower edge to 100 to 130 pixels from the top, to
    // bring more of its widgets into reach.
    Drag({panel.W / 2, panel.Bottom() + 2}, {panel.W / 2, Between(100, 130)});
    UseWidgets();
}

void RandomUser::Rearrange() {
    for (int count = Between(10, 50); count > 0; --count) {
        UseBar();
        if (OneIn(15)) Strike(SDLKey(Between(SDLK_F1, SDLK_F3)));
    }
}

void RandomUser::WriteNotes() {
    KeyInView(SDLK_F3);
    Pause();
    Click(Pointer);
    for (int count = Below(30); count > 0; --count) OneIn(3) ? Type("a few words ") : Edit();
    if (OneIn(3)) CoverDraft(SDLK_F3);
    TryToPress("Save Notes");
}

void RandomUser::NotesAcrossLoads() {
    NeedObject();
    Transfer(SDLK_F2, "Save File", "nurbs");  // with the notes as they are now
    SplitView();
    // Two panes are turned to the notes, and the split before leaves a view besides. InPane is
    // asked in each round, as the first F3 has changed the panes.
    for (PaneType type : {PaneMainPanel, PaneModelView}) {
        Move(InPane(type));
        Key(SDLK_F3);
        Pause();
    }
    if (const auto notes = Panes(PaneSceneNotes); !notes.empty()) {
        const Rect pane = AnyOf(notes)->Bounds();
        Click({pane.X + pane.W / 2, pane.Y + pane.H / 2});  // its text
        Type("other words ");
        Key(SDLK_ESCAPE);                                                 // editing ends
        if (!OneIn(3)) Click({pane.X + pane.W / 2, pane.Bottom() - 15});  // its "Save Notes"
    }
    if (!OneIn(3)) Transfer(SDLK_F1, "Load File", "nurbs");
}

// Strikes one of the other two function keys in the midst of an entry, then mostly the pane's own
// key again. For F2, the other is F1 or F3.
void RandomUser::CoverDraft(SDLKey own) {
    Key(own == SDLK_F3 ? SDLK_ESCAPE : SDLK_RETURN);  // editing ends, and the keys are for everything again
    std::vector<SDLKey> others = {SDLK_F1, SDLK_F2, SDLK_F3};
    std::erase(others, own);
    Strike(AnyOf(others));
    Pause();
    if (OneIn(2)) Key(SDLK_ESCAPE);
    if (!OneIn(4)) Strike(own);
    Pause();
}

void RandomUser::Transfer(SDLKey key, std::string_view button, std::string_view format) {
    KeyInView(key);
    TryToPress(format);
    TryToPress("/");
    // The format's name is typed as the file's name too, so a save and a load with the same format
    // mean the same file.
    Type(format);
    if (OneIn(4)) CoverDraft(key);
    Key(SDLK_RETURN);
    TryToPress(button);
}

void RandomUser::SaveAndLoad() {
    NeedObject();
    // Doubled entries weigh more: two in five for each of the first two formats, one in five for
    // DXF.
    const char* format = AnyOf(std::array{"nurbs", "nurbs", "3dm", "3dm", "DXF"});
    Transfer(SDLK_F2, "Save File", format);
    Transfer(SDLK_F1, "Load File", format);
}

void RandomUser::Browse() {
    KeyInView(OneIn(2) ? SDLK_F1 : SDLK_F2);
    UseWidgets();
}
