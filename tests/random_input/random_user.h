// A user who does anything at all, the same every time for one seed.
//
// Gestures are single acts, aimed at whatever is on the screen. They alone would hardly ever loft or blend,
// so the user also sets out on errands. Any gesture may interrupt an errand, which then blunders on.
#pragma once

#include <random>
#include <set>

#include "tests/random_input/confinement.h"
#include "tests/random_input/invariants.h"
#include "tests/random_input/tour.h"
#include "tests/random_input/watchdog.h"
#include "tests/shell/desk/desk.h"

class RandomUser final : public Desk {
public:
    int Events = 0;  ///< Sent so far.

    RandomUser(unsigned seed, Tour& tour);

    /// Goes on until at least `events` are sent or the test has failed.
    void Walk(int events);

private:
    using Deed = void (RandomUser::*)();

    // The walk and its dice (random_user.cpp).

    void Send(const SDL_Event& event) override;
    /// Does one thing, at a pace of its own, and checks on the program.
    void Do(Deed deed);
    /// Keeps the meshes coarse and the ray tracer's packets short, behind the program's back.
    void Economize();
    bool SceneIsLarge() const;

    // The distributions of the standard library differ between its versions; the engine doesn't.
    int Below(int limit) { return Dice() % std::max(limit, 1); }
    int Between(int low, int high) { return low + Below(high - low + 1); }
    bool OneIn(int odds) { return Below(odds) == 0; }
    auto AnyOf(const auto& choices) { return *std::next(std::begin(choices), Below(std::size(choices))); }

    // Where to point (aim.cpp).

    Spot Anywhere();
    Spot In(Rect box) { return {box.X + Below(box.W), box.Y + Below(box.H)}; }
    Spot Near(Spot spot, int reach) { return In({spot.X - reach, spot.Y - reach, 2 * reach, 2 * reach}); }
    Spot InPane(PaneType type);
    Spot OnWidget();
    /// Where the newest 3-D view shows a point of the world.
    Spot OnScreen(Point3d point);
    /// A point of its mesh, or a control point while those are edited.
    Spot OnObject(int id);
    Spot OnAnything();

    // Gestures (gestures.cpp).

    void Gesture();
    int AnyButton();
    void Hold(SDLKey modifier);
    void LetGo(SDLKey modifier);
    /// Presses a key along with the modifiers that are held.
    void Strike(SDLKey key);
    /// A drag in several steps, each up to `reach` pixels long.
    void Pull(Spot from, int reach, int button = SDL_BUTTON_LEFT);

    void Wander();
    void ClickAnything();
    void DragAnything();
    void ToggleButton();
    void ToggleModifier();
    /// Taps a modifier, or strikes a key of the view, as between two picks with a modifier held.
    void KeysBetweenPicks();
    void StrikeAnyKey();
    void TypeText();
    /// Strikes a key that moves the cursor, deletes, or ends the editing.
    void Edit();
    void UseWidget();
    void UseBar();
    void UseView();
    void Wait();
    void Expose();
    void ResizeWindow();

    // Errands (errands.cpp).

    void Errand();
    /// Between two steps of an errand: looks at the screen, and now and then does something else.
    void Pause();
    /// Lets go of everything, leaves whatever is open, and sees that a view and a main panel have room.
    void TidyUp();
    void TryToPress(std::string_view caption);
    void TryToChoose();
    void ShowPage(int page);
    void KeyInView(SDLKey key, int modifiers = KMOD_NONE);
    void EditVertices(bool on);
    void Pick(Spot at, SDLKey modifier);
    /// Makes an object and moves it away from the origin.
    int Make(PrimitiveCode code);
    void MakeAny();
    void NeedObject();
    void UseWidgets();
    void Transfer(SDLKey key, std::string_view button, std::string_view format);

    /// Right-clicks a bar next to a 3-D view, coming from the view.
    void SplitView();
    /// Clicks or drags in any 3-D view, as during a transform.
    void UseAnotherView();
    /// Clicks a widget, a bar or any pane, as during a transform.
    void ClickElsewhere(int button);
    /// Puts another substitute in the place of a file manager or notes pane with text typed into it, and
    /// perhaps brings that back.
    void CoverDraft(SDLKey own);

    void Transform();
    void Extrude();
    void Loft();
    void Blend();
    void Rebuild();
    void TypeNumbers();
    void Delete();
    void ClearScene();
    void Quit();
    void UseObjectTools();
    void UseMaterials();
    void UseConstructionPage();
    void Render();
    void UseSettings();
    void Rearrange();
    void WriteNotes();
    /// Keeps two notes panes open while the notes are saved in one of them, or a scene is loaded.
    void NotesAcrossLoads();
    /// Drags a rubber band from a narrow view out across its edge.
    void BandAcross();
    void SaveAndLoad();
    void Browse();

    const Confinement Confined{Folder.Path()};
    const Watchdog Dog;
    Tour& Log;
    EventCheck Promises;
    std::mt19937 Dice;
    int EventsPerPass = 1;  ///< How many pile up between two redraws.
    int Pending = 0;
    int Passes = 0;         ///< Ended by an event.
    std::set<int> Buttons;  ///< Held down.
    int Modifiers = KMOD_NONE;
    std::vector<Deed> ErrandsLeft;
};
