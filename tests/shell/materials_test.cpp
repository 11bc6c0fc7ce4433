/*
 * Checks that the materials page, the material list and the objects of the scene stay in step
 * while materials are chosen, edited, deleted, saved and loaded. Most tests begin with SetUpScene,
 * which builds the same three objects and leaves the page open on Blue. They then work the page's
 * controls and compare the whole list, read back through All, with a palette changed by hand, so
 * an edit that reaches the wrong material shows up too.
 */
#include "files/common/scene_records.h"
#include "files/file_io.h"
#include "tests/shell/shell_fixture.h"

namespace {

struct Material {
    std::string Name;
    Rgb Diffuse, Specular;

    bool operator==(const Material&) const = default;
};
/// By id, with the default colours under 0.
using Palette = std::map<int, Material>;

// GoogleTest finds this overload by the namespace of Material, so it has to stay beside the type.
// It makes a failed palette comparison print names and colours.
void PrintTo(const Material& material, std::ostream* out) {
    *out << testing::PrintToString(std::tuple(material.Name, material.Diffuse, material.Specular));
}

class Materials : public ShellTest {
protected:
    // These are material ids, and None is also the key of the default colours in a Palette.
    enum { None, Red, Blue };

    MaterialsPage& Page() { return Pane<PWM_MainPanel>(PaneMainPanel).Materials; }

    Palette All() {
        MaterialList& list = Wm.Materials;
        // The name "None" is supplied here and not read from the list, so a comparison of palettes
        // can't notice a change to it.
        Palette all{{None, {"None", list.DefaultDiffuse, list.DefaultSpecular}}};
        for (const auto& [id, name, diffuse, specular] : TakeMaterials(list))
            all[id] = {name, diffuse, specular};
        return all;
    }

    void RemoveAll() {
        // Each pass asks for the head again, so no position is carried across a removal.
        for (int id = 0; Wm.Materials.GetHead(id);) Wm.Materials.Remove(id);
    }

    void OpenList() { Press("", 2); }  // its icon comes after the toolbar's two

    /// An object on the left with Red, one on the right that has just been given Blue, and one with none.
    void SetUpScene() {
        // SetUpScene runs many times within one test, so it first undoes the layout, objects and
        // materials of the previous case.
        Key(SDLK_SPACE, KMOD_LCTRL);
        Scene.Purge();
        RemoveAll();
        // Default, Red and Blue each have a different strongest channel, which lets one preview
        // pixel tell them apart. Their specular colours differ as well: grey 10 for Red and grey
        // 20 for Blue.
        Wm.Materials.DefaultDiffuse = Wm.Materials.DefaultSpecular = {20, 220, 20};
        for (auto [id, name, color] :
             {std::tuple{Red, "Red", Rgb{250, 10, 10}}, {Blue, "Blue", {10, 10, 250}}}) {
            Wm.Materials.Create(id, name);
            Wm.Materials.Diff(id) = color;
            Wm.Materials.Spec(id) = Grey(10 * id);
        }
        Add(PrimitiveCurve);
        Scene.MaterialID(Add(PrimitiveCurve, {-10, 0, 0}), Red);
        Add(PrimitiveCurve, {10, 0, 0});
        TurnTo(PageMaterials);
        OpenList();
        // Entries count from 0 with Red first, so 1 is Blue. It goes to the object added last, on
        // the right.
        Choose(1);
    }

    // One unit of the scene is taken as 16.6 pixels, so the object at -10 is clicked 166 pixels
    // left of the centre.
    void PickAt(double x) { Click({ViewCenter.X + int(16.6 * x), ViewCenter.Y}, SDL_BUTTON_RIGHT); }

    void SaveAndLoadAfresh() {
        // A failed ASSERT leaves only this helper; the calling test carries on with whatever state
        // is there.
        ASSERT_TRUE(FileIO::SaveFile(Folder / "scene", &Scene, &Wm.Materials, FileNative));
        Scene.Purge();
        RemoveAll();
        ASSERT_TRUE(FileIO::OpenFile(Folder / "scene", &Scene, &Wm.Materials, FileNative));
    }
};

// Runs every control in every situation, 35 cases in all. A situation states which material the
// page should show, and a control makes its change both on the page and in the expected palette.
TEST_F(Materials, EveryControlShowsAndChangesTheMaterialThatTheFieldNames) {
    const struct {
        const char* Name;
        std::function<void()> Reach;
        int Shown;
    } situations[] = {
        {"another than the last chosen", [&] { PickAt(-10); }, Red},
        {"after a band",
         [&] {
             KeyAt(InView, SDLK_b), Drag({100, 100}, {280, 300});
         },
         Red},
        {"an object with none", [&] { PickAt(0); }, None},
        {"no object", [&] { KeyAt(InView, SDLK_x), Choose(); }, Blue},
        {"after a load", [&] { SaveAndLoadAfresh(), PickAt(-10); }, Red},
    };
    const struct {
        const char* Name;
        std::function<void(Palette& expected, int shown)> Use;
    } controls[] = {
        {"X",
         [&](Palette& expected, int shown) {
             Press("X");
             // The default colours can't be deleted, so with None shown the palette stays whole.
             if (shown != None) expected.erase(shown);
         }},
        {"typing",
         [&](Palette& expected, int shown) {
             Press("MA:"), Type("s");
             // The default's name can't be edited either: the typed letter must leave the field at
             // "None".
             if (shown != None) expected[shown].Name += 's';
             EXPECT_EQ(Text("MA:"), expected[shown].Name);
             Key(SDLK_RETURN);
         }},
        {"a slider", [&](Palette& expected, int shown) { Slide(1, 255), expected[shown].Diffuse[1] = 255; }},
        {"Spec",
         [&](Palette& expected, int shown) { Press("Spec"), Slide(2, 0), expected[shown].Specular[2] = 0; }},
        {"Spec, Diff and a click",
         [&](Palette&, int) { Press("Spec"), Press("Diff"), Click(Widgets(WidgetSlider).at(0).Knob()); }},
        {"Real",
         [&](Palette& expected, int shown) {
             // The button is still down here, because with "Real" on the material has to change
             // during the drag.
             Press("Real"), HoldSlider(1, 0), expected[shown].Diffuse[1] = 0;
             EXPECT_EQ(All(), expected) << "before the release";
             Up();
         }},
        {"the menu",
         [&](Palette& expected, int) {
             OpenList(), Choose(2);  // "Add New", under Red and Blue
             expected[3] = {"Material.3", Grey(192), Grey(192)};
             EXPECT_EQ(Text("MA:"), expected[3].Name);
             // Moving a slider straight afterwards proves that the page edits the new material and
             // not the one shown before.
             Slide(0, 100), expected[3].Diffuse[0] = 100;
         }},
    };
    for (const auto& situation : situations) {
        for (const auto& control : controls) {
            SCOPED_TRACE(std::string(situation.Name) + ", " + control.Name);
            [&] {  // a failed assertion ends only this case
                SetUpScene();
                situation.Reach();
                Palette expected = All();
                // This refers into the expected palette, and the "X" control erases that very
                // entry, so it must not be read once the control has been used.
                const Material& shown = expected[situation.Shown];
                ASSERT_EQ(Text("MA:"), shown.Name);
                ASSERT_TRUE(Shows("Diff"));
                EXPECT_EQ(Page().SliderColor(), shown.Diffuse);
                // Only the index of the largest channel is compared, not the exact colour: 0 for
                // Red, 1 for the default and 2 for Blue.
                const auto strongest = [](Rgb color) {
                    return std::ranges::max_element(color) - color.begin();
                };
                EXPECT_EQ(strongest(Screenshot().At(35, 440)), strongest(shown.Diffuse)) << "the preview";

                control.Use(expected, situation.Shown);
                EXPECT_EQ(All(), expected);
                // Whatever the control did, the page goes on showing one material.
                const Palette after = All();
                // The material is looked up by the field's text, which works only while names in
                // the palette are unique.
                const auto named = std::ranges::find(after, Text("MA:"),
                                                     [](const auto& entry) { return entry.second.Name; });
                ASSERT_NE(named, after.end()) << "the field names a material";
                EXPECT_EQ(Page().SliderColor(),
                          Page().Diff->Active ? named->second.Diffuse : named->second.Specular)
                    << "the sliders show it";
                EXPECT_EQ(Page().Previewed, (std::array{named->second.Diffuse, named->second.Specular}))
                    << "the preview shows it";
            }();
        }
    }
}

TEST_F(Materials, ASliderHeldWhileItsMaterialIsDeletedLetsGo) {
    SetUpScene();
    Palette expected = All();
    expected.erase(Blue);
    // The slider is left held at 255 when Blue goes. That value must not end up in Red or in the
    // default colours.
    HoldSlider(1, 255);
    Move(Find("X").Middle());
    Down();  // its release was lost to the window manager
    Up();
    EXPECT_EQ(All(), expected);
    EXPECT_FALSE(Wm.Captured);
    for (const PTK_Slider_Horz* channel : Page().Channels) EXPECT_FALSE(channel->Active);
}

TEST_F(Materials, TheObjectsOfADeletedOneAreNotAdoptedByTheNext) {
    SetUpScene();
    const int orphan = Scene.CurrentID;
    Press("X");
    EXPECT_EQ(Text("MA:"), "None");
    PickAt(0);
    OpenList();
    // With Blue gone the list holds only Red, so "Add New" has moved up from 2 to 1. The new
    // material takes the freed id 2, and the orphan must not pick it up.
    Choose(1);  // "Add New"
    ASSERT_EQ(Scene.MaterialID(Scene.CurrentID), Blue) << "the id is used again";
    EXPECT_EQ(Wm.Materials.Name(Scene.MaterialID(orphan)), "None");

    for (FileType type : {FileNative, File3DM}) {
        SetUpScene();
        const int blue = Scene.CurrentID;
        ASSERT_TRUE(FileIO::SaveFile(Folder / "scene", &Scene, &Wm.Materials, type));
        // Nothing is purged between deleting Blue and loading, unlike in SaveAndLoadAfresh. The
        // loaded Blue takes id 2 again, and the object that lost it must still have none.
        Press("X");
        ASSERT_TRUE(FileIO::OpenFile(Folder / "scene", &Scene, &Wm.Materials, type));
        ASSERT_TRUE(Wm.Materials.Contains(Blue)) << "the id is used again";
        EXPECT_EQ(Wm.Materials.Name(Scene.MaterialID(blue)), "None") << type;
    }
}

TEST_F(Materials, TheFieldShowsHowALongNameStarts) {
    SetUpScene();
    const auto fieldWith = [&](const std::string& name) {
        Wm.Materials.SetName(Blue, name);
        // The name was set behind the page's back, so an expose event is sent to have the field
        // drawn again before the screenshot.
        Send({.type = SDL_VIDEOEXPOSE});
        const Rect box = Find("MA:").Box;
        return Screenshot().Crop(box.X, box.Y, box.W / 3, box.H);
    };
    const std::string start = "Brushed steel";
    // Only the left third of the field is compared. A field scrolled to the end of the longer name
    // would show dots there.
    EXPECT_TRUE(fieldWith(start + std::string(20, '.')) == fieldWith(start));
}

TEST_F(Materials, TheFieldTakesNoMoreOfANameThanTheMaterialHoldsAndSaysSo) {
    SetUpScene();
    // 68 letters are typed and 63 kept, so five must be dropped.
    const std::string typed(68, 'n'), kept = typed.substr(0, 63);
    const auto full = [&] { return Page().NameMessage->Text == "Name too long"; };

    // The material holds no more of a longer name than the field shows, so the field has nothing to cut.
    Wm.Materials.SetName(Blue, typed);
    Send({.type = SDL_VIDEOEXPOSE});
    EXPECT_EQ(Text("MA:"), kept);
    EXPECT_FALSE(full());

    // Once the field takes a key again, it says nothing until it is full.
    Fill("MA:", "Blue");
    EXPECT_FALSE(full());
    Fill("MA:", typed);
    EXPECT_EQ(Text("MA:"), kept);
    EXPECT_TRUE(full());
    // The longest name also has to survive the file uncut, under the same id.
    SaveAndLoadAfresh();
    EXPECT_EQ(Wm.Materials.Name(Blue), kept);
}

}  // namespace
