#include "tests/random_input/invariants.h"

#include <gmock/gmock.h>

#include <set>

#include "files/file_io.h"
#include "shell/wm/idle.h"
#include "shell/wm/widget_pane.h"

namespace {

/// The control panel and the two bars of the default layout.
constexpr int LowestWindow = 33;
/// As much of a material's name as a file keeps.
constexpr int SavedNameLength = 63;

bool Covers(Rect box, int x, int y) {
    return box.X <= x && x < box.Right() && box.Y <= y && y < box.Bottom();
}

/// Pressed, dragged or being edited. A toggle or a list stays active by itself.
bool InUse(const PTK_Base& widget) {
    const auto* button = dynamic_cast<const PTK_Button*>(&widget);
    return widget.Active && widget.Type != WidgetList && !(button && button->Toggle);
}

/// All that a file keeps of an object, besides its name. Knots and weights are loaded in single precision.
std::vector<double> Numbers(const Object_Manager& scene, int id) {
    std::vector<double> numbers{double(scene.MaterialID(id)), double(scene.Active(id))};
    const auto add = [&](std::initializer_list<double> more) { numbers.insert(numbers.end(), more); };
    for (Point3d p : {scene.GetCOR(id), scene.GetROT(id), scene.GetSIZ(id)}) add({p.x, p.y, p.z});
    const Matrix4 rotation = scene.GetMRM(id);
    numbers.insert(numbers.end(), rotation.data(), rotation.data() + 16);
    for (Direction dir : Directions) {
        const int count = scene.Length(id, dir), order = scene.Order(id, dir);
        add({double(count), double(order), double(scene.GetKnotType(id, dir))});
        for (int k = 0; k < count + order; ++k) add({float(scene.Knot(id, k, dir))});
    }
    for (int i = 0; i < scene.Length(id, DirU) * scene.Length(id, DirV); ++i) {
        const Point3d p = scene.CP(id, i);
        add({p.x, p.y, p.z, float(scene.H(id, i))});
    }
    return numbers;
}

auto Objects(const Object_Manager& scene) {
    std::multiset<std::pair<std::string, std::vector<double>>> objects;
    for (int id : scene.GetIDS()) objects.emplace(scene.GetName(id), Numbers(scene, id));
    return objects;
}

auto Materials(MaterialList& list) {
    std::set<std::tuple<int, std::string, Rgb, Rgb>> materials;
    int id = 0;
    for (bool more = list.GetHead(id); more; more = list.GetNext(id))
        materials.emplace(id, list.Name(id).substr(0, SavedNameLength), list.Diff(id), list.Spec(id));
    return materials;
}

/// With its id, and which of its points are selected.
std::vector<double> CurrentObject(const Object_Manager& scene) {
    const int id = scene.CurrentID;
    std::vector<double> numbers = Numbers(scene, id);
    numbers.push_back(id);
    for (int i = 0; i < scene.Length(id, DirU) * scene.Length(id, DirV); ++i)
        numbers.push_back(scene.CheckACTv(id, i));
    return numbers;
}

/// The scene, and all that the panes and their widgets are in the middle of.
auto Everything(PWM& wm) {
    std::vector<int> state{wm.Captured, wm.Overlay, PIdle::_Callback != nullptr};
    for (int bit = ModeShaded; bit <= ModeBorder; ++bit) state.push_back(wm.Scene.Mode(ModeBit(bit)));
    std::string texts;
    for (const auto& pane : wm.List) {
        state.insert(state.end(), {pane->ID, pane->Destroy, pane->X, pane->Y});
        const auto* withWidgets = dynamic_cast<const PWM_WidgetPane*>(pane.get());
        if (!withWidgets) continue;
        for (const auto& widget : withWidgets->Window.Widgets) {
            state.insert(state.end(), {widget->Active, widget->Visible});
            if (const auto* input = dynamic_cast<const PTK_TextInput*>(widget.get())) texts += input->Text;
        }
    }
    return std::tuple(state, texts, Objects(wm.Scene), CurrentObject(wm.Scene), Materials(wm.Materials));
}

}  // namespace

void EventCheck::Follow(PWM& wm, const SDL_Event& event, const std::function<void()>& handle) {
    const bool button = event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP;
    if (button && event.button.button >= SDL_BUTTON_WHEELUP) {
        ++Log.Visits["wheel"];
        const auto before = Everything(wm);
        handle();
        EXPECT_TRUE(Everything(wm) == before) << "the wheel has changed something";
        return;
    }
    if (event.type == SDL_MOUSEMOTION) return handle();

    const RunningTransform& transform = wm.Scene.Transform;
    if (transform.Kind()) wm.CatchUp();  // so that a step isn't taken for this event's doing
    const bool cancels =
        event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_ESCAPE && transform.HasMoved();
    wm.Scene.ReCalcMarked();  // the knots may be due
    const std::vector<double> before = CurrentObject(wm.Scene);
    handle();
    wm.Scene.ReCalcMarked();

    if (cancels) {
        EXPECT_FALSE(transform.Kind());
        Log.Visits["cancel"] += Untransformed && *Untransformed != before;
        EXPECT_TRUE(!Untransformed || CurrentObject(wm.Scene) == *Untransformed) << "Escape left it changed";
    }
    if (!transform.HasMoved())
        Untransformed = CurrentObject(wm.Scene);
    else if (CurrentObject(wm.Scene) != before)
        Untransformed.reset();
}

void CheckInput(const PWM& wm) {
    if (wm.Captured) {
        const PWM_Base* holder = wm.List.GetWindowPtr(wm.CaptureID);
        EXPECT_TRUE(holder && holder->Visible) << "a hidden or deleted pane holds the input";
    } else {
        EXPECT_FALSE(wm.Overlay) << "nothing is drawn, and no pane will end that";
        for (ModeBit drag : {ModeOrbit, ModePan, ModeBorder})
            EXPECT_FALSE(wm.Scene.Mode(drag)) << "drag " << drag << " goes on, and may miss its release";
    }
    if (PIdle::_Callback) {
        EXPECT_TRUE(wm.List.Find([](const PWM_Base& pane) { return &pane == PIdle::Owner; }));
    }

    const PWM_Base* popup = wm.List.Find([](const PWM_Base& pane) { return pane.Type == PanePopup; });
    for (const auto& pane : wm.List) {
        if (pane->Destroy) continue;
        EXPECT_EQ(pane->Visible, !popup || pane.get() == popup) << "pane of type " << +pane->Type;

        // The control panel, like the popups, never takes the input.
        if (!pane->IsTile() || pane->Type == PaneControlPanel) continue;
        if (wm.Captured && wm.CaptureID == pane->ID) continue;
        for (const auto& widget : dynamic_cast<const PWM_WidgetPane&>(*pane).Window.Widgets)
            EXPECT_FALSE(InUse(*widget)) << "a widget of type " << widget->Type << " waits for input in vain";
    }
}

void CheckTiling(const PWM& wm) {
    if (wm.ScreenH < LowestWindow) return;

    std::vector<const PWM_Base*> panes;
    std::set<int> xs{0, wm.ScreenW}, ys{0, wm.ScreenH};
    for (const auto& pane : wm.List) {
        if (pane->Type == PanePopup) continue;
        if (pane->Destroy && !pane->SubType) continue;  // joined; a substitute keeps its place to the last
        panes.push_back(pane.get());
        xs.insert({pane->X, pane->Bounds().Right()});
        ys.insert({pane->Y, pane->Bounds().Bottom()});
        for (int attachment : {pane->Left, pane->Right, pane->Top, pane->Bottom}) {
            const PWM_Base* bar = wm.List.GetWindowPtr(attachment);
            ASSERT_TRUE(!Attachments::IsBar(attachment) || (bar && bar->Type == PaneBar && !bar->Destroy));
        }
    }

    // Nothing changes between one edge and the next, so the pixels at their crossings stand for all.
    for (int x : xs) {
        for (int y : ys) {
            int tiles = 0;
            bool onBar = false;  // bars overlap where they meet
            for (const PWM_Base* pane : panes) {
                if (!Covers(pane->Bounds(), x, y)) continue;
                tiles += pane->IsTile();
                onBar |= pane->Type == PaneBar;
            }
            ASSERT_EQ(tiles + onBar, Covers({0, 0, wm.ScreenW, wm.ScreenH}, x, y)) << "at " << x << ", " << y;
        }
    }
}

void CheckNumbers(const Object_Manager& scene) {
    EXPECT_TRUE(scene.CurrentID == 0 || scene.Exists(scene.CurrentID));
    for (int id : scene.GetIDS()) {
        EXPECT_TRUE(std::ranges::all_of(Numbers(scene, id), [](double x) { return std::isfinite(x); }));
        EXPECT_TRUE(std::ranges::all_of(scene.WCTssPts(id), [](Point3d p) { return IsFinite(p); }));
    }
}

void CheckRoundTrip(PWM& wm, const std::string& file) {
    MaterialList materials;
    Object_Manager scene(&materials);
    ASSERT_EQ(FileIO::SaveFile(file, &wm.Scene, &wm.Materials, FileNative).Reason, "");
    ASSERT_EQ(FileIO::OpenFile(file, &scene, &materials, FileNative).Reason, "");
    EXPECT_EQ(Objects(scene), Objects(wm.Scene));
    EXPECT_EQ(Materials(materials), Materials(wm.Materials));
    EXPECT_EQ(scene.SceneNotes, wm.Scene.SceneNotes);
}
