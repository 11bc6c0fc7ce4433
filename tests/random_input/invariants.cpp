#include "tests/random_input/invariants.h"

#include <gmock/gmock.h>

#include <set>

#include "core/math/bounding_box.h"
#include "core/math/plexara_math.h"
#include "files/file_io.h"
#include "platform/key_table.h"
#include "platform/retained_frame.h"
#include "shell/panes/control_panel.h"
#include "shell/panes/main_panel.h"
#include "shell/panes/model_view_pane.h"
#include "shell/popups/popup.h"
#include "shell/wm/idle.h"
#include "shell/wm/widget_pane.h"
#include "tests/platform/screen/screen.h"

namespace {

/// The control panel and the two bars of the default layout.
constexpr int LowestWindow = 33;
/// How far a grab's object may be off the pointer when each is rounded to a pixel.
constexpr double PixelSlack = 1;
/// How far from the pointer Ctrl may put a grabbed object, in world units: it rounds each coordinate.
const double SnapSlack = std::sqrt(3) / 2;

/// A colour slider is being dragged with "Real" on: the material changes as it goes, and its preview is
/// rendered only when the slider is let go, since a render holds up the interface.
bool RecoloursLive(const PWM& wm) {
    return std::ranges::any_of(wm.List, [](const auto& pane) {
        const auto* panel = dynamic_cast<const PWM_MainPanel*>(pane.get());
        return panel && panel->Materials.Real->Active &&
               std::ranges::any_of(panel->Materials.Channels, &PTK_Base::Active);
    });
}

bool Covers(Rect box, int x, int y) {
    return box.X <= x && x < box.Right() && box.Y <= y && y < box.Bottom();
}

/// Pressed, dragged or being edited. A toggle or a list stays active by itself.
bool InUse(const PTK_Base& widget) {
    const auto* button = dynamic_cast<const PTK_Button*>(&widget);
    return widget.Active && widget.Type != WidgetList && !(button && button->Toggle);
}

/// All that a file keeps of an object, besides its name. Knots and weights are loaded in single precision.
/// Without its pose, it is what a transform leaves as it was: all but the place, turn and size of the object
/// and of its control points.
std::vector<double> Numbers(const Object_Manager& scene, int id, bool pose = true) {
    std::vector<double> numbers{double(scene.MaterialID(id)), double(scene.Active(id))};
    const auto add = [&](std::initializer_list<double> more) { numbers.insert(numbers.end(), more); };
    if (pose) {
        for (Point3d p : {scene.GetCOR(id), scene.GetROT(id), scene.GetSIZ(id)}) add({p.x, p.y, p.z});
        const Matrix4 rotation = scene.GetMRM(id);
        numbers.insert(numbers.end(), rotation.data(), rotation.data() + 16);
    }
    for (Direction dir : Directions) {
        const int count = scene.Length(id, dir), order = scene.Order(id, dir);
        add({double(count), double(order), double(scene.GetKnotType(id, dir))});
        for (int k = 0; k < count + order; ++k) add({float(scene.Knot(id, k, dir))});
    }
    for (int i = 0; i < scene.Length(id, DirU) * scene.Length(id, DirV); ++i) {
        const Point3d p = pose ? scene.CP(id, i) : Point3d{};
        add({p.x, p.y, p.z, float(scene.H(id, i))});
    }
    return numbers;
}

/// Or all but the current object's pose.
auto Objects(const Object_Manager& scene, bool currentPose = true) {
    std::multiset<std::pair<std::string, std::vector<double>>> objects;
    for (int id : scene.GetIDS())
        objects.emplace(scene.GetName(id), Numbers(scene, id, currentPose || id != scene.CurrentID));
    return objects;
}

auto Materials(MaterialList& list) {
    std::set<std::tuple<int, std::string, Rgb, Rgb>> materials;
    int id = 0;
    for (bool more = list.GetHead(id); more; more = list.GetNext(id))
        materials.emplace(id, list.GetName(id), list.Diff(id), list.Spec(id));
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

/// Where the program takes the pointer to be. SDL's positions left of the window or above it wrap round, and
/// the program holds the pointer to the window's edges.
Spot Seen(const PWM& wm, Uint16 x, Uint16 y) {
    return {std::clamp<int>(Sint16(x), 0, wm.ScreenW - 1), std::clamp<int>(Sint16(y), 0, wm.ScreenH - 1)};
}

/// What a grab moves: the first selected point while points are edited, or else the object. Nothing if it
/// moves nothing.
std::optional<Point3d> Grabbed(const Object_Manager& scene) {
    const int id = scene.CurrentID;
    if (!scene.Exists(id)) return std::nullopt;
    if (!scene.Mode(ModeEdit)) return scene.GetCOR(id);
    for (int i = 0; i < scene.Length(id, DirU) * scene.Length(id, DirV); ++i)
        if (scene.CheckACTv(id, i))
            return Point3d{scene.CP(id, i, AxisX), scene.CP(id, i, AxisY), scene.CP(id, i, AxisZ)};
    return std::nullopt;
}

/// How many pixels of a view a world unit spans across the line of sight at the view centre, where a grab
/// moves the object: both projections show the frustum's height there.
double PixelsPerUnit(const LaidOutView& view, float fieldOfView) {
    return view.Area.H / (2 * -view.Distance * std::tan(PlexaraMath::DtoR(fieldOfView) / 2));
}

/// The 3-D view that the pointer's input goes to: the pane that holds the input wherever the pointer is, or
/// else the one under the pointer. A key that begins a grab reaches it, and so do the grab's steps.
std::optional<LaidOutView> ViewTaking(const PWM& wm, Spot pointer) {
    return wm.Captured ? ViewOf(wm, wm.CaptureID) : ViewAt(wm, pointer);
}

/// The open popup's box where it is shown, with its id so that another in the same place is told apart.
std::optional<std::pair<int, Rect>> PopupBox(const PWM& wm) {
    for (const auto& pane : wm.List)
        if (const auto* popup = dynamic_cast<const PWM_Popup*>(pane.get()); popup && !popup->Destroy)
            return std::pair{popup->ID, popup->Box.Moved(popup->Window.PanX, popup->Window.PanY)};
    return std::nullopt;
}

std::vector<Rgb> Around(const Picture& picture, Rect box) {
    std::vector<Rgb> pixels;
    for (int y = 0; y < picture.Height; ++y)
        for (int x = 0; x < picture.Width; ++x)
            if (!Covers(box, x, y)) pixels.push_back(picture.At(x, y));
    return pixels;
}

/// What the panes that a popup hides would draw now. It goes to the back buffer, which every frame fills
/// anew.
Picture Beneath(PWM& wm) {
    RetainedFrame::Restore();
    wm.DrawBeneath();
    return Picture::Read(GL_BACK);
}

/// Within the last digit that the slider shows.
bool Shows(const PTK_Slider_Horz& slider, double value) {
    return std::abs(slider.Value() - value) < std::pow(10, -slider.Decimals) / 2;
}

/// The caption of the radio button that is on.
template <std::size_t N>
std::string OnOf(const std::array<PTK_Button*, N>& radios) {
    const auto on = std::ranges::find(radios, true, &PTK_Base::Active);
    return on == radios.end() ? "none" : (*on)->Text;
}

void CheckControlPanel(const PWM_ControlPanel& panel, const Object_Manager& scene) {
    // "T" switches the sliders between the background and the grid without moving them, so they show the
    // colour that was set last.
    const auto showsColor = [&](const std::array<float, 3>& color) {
        return Shows(*panel.Red, color[0]) && Shows(*panel.Green, color[1]) && Shows(*panel.Blue, color[2]);
    };
    EXPECT_TRUE(showsColor(scene.BGColor) || showsColor(scene.GridColor))
        << "the colour sliders show " << panel.Red->Value() << ", " << panel.Green->Value() << ", "
        << panel.Blue->Value() << " for a background of " << scene.BGColor[0] << ", " << scene.BGColor[1]
        << ", " << scene.BGColor[2];
    // The random user coarsens the meshes behind the panel's back, so the tessellation is left out.
    const std::pair<const PTK_Slider_Horz*, float> sliders[] = {{panel.TrackballSpeed, scene.TrackballSpeed},
                                                                {panel.FieldOfView, scene.FieldOfView}};
    for (const auto& [slider, value] : sliders)
        EXPECT_TRUE(Shows(*slider, value)) << "a slider shows " << slider->Value() << " for " << value;
    EXPECT_EQ(panel.VirtualSphere->Active, scene.TrackballToggle);
    EXPECT_EQ(panel.Smooth->Active, scene.SmoothShading);
}

void CheckRenderPage(const RenderPage& page, const PRT_RayTracer& tracer) {
    EXPECT_EQ(OnOf(page.Samples), std::to_string(tracer.SamplesX * tracer.SamplesY)) << "rays per pixel";
    EXPECT_EQ(tracer.SamplesX, tracer.SamplesY);
    EXPECT_EQ(OnOf(page.Threads), std::to_string(tracer.Threads)) << "threads";
    // The random user keeps the image and its packets small behind the page's back. An image of a size
    // that the slider can't show is one of those.
    const PTK_Slider_Horz& size = *page.Size;
    if (size.Minimum <= tracer.Width && tracer.Width <= size.Maximum) {
        EXPECT_TRUE(Shows(size, tracer.Width))
            << "the size slider shows " << size.Value() << " for " << tracer.Width;
    }
}

/// The scene, and all that the panes and their widgets are in the middle of. Without the transform, it is
/// what ending one leaves as it was: all but the input that it held, its mode, what the views show in the
/// place of their buttons while it runs, and the current object's pose.
auto Everything(PWM& wm, bool transform = true) {
    std::vector<int> state{transform && wm.Captured, wm.Overlay, PIdle::_Callback != nullptr};
    for (int bit = ModeShaded; bit <= ModeBorder; ++bit)
        state.push_back((transform || !IsTransformMode(ModeBit(bit))) && wm.Scene.Mode(ModeBit(bit)));
    std::string texts;
    for (const auto& pane : wm.List) {
        state.insert(state.end(), {pane->ID, pane->Destroy, pane->X, pane->Y, pane->W, pane->H});
        const auto* withWidgets = dynamic_cast<const PWM_WidgetPane*>(pane.get());
        if (!withWidgets) continue;
        for (const auto& widget : withWidgets->Window.Widgets) {
            state.insert(state.end(), {widget->Active, transform && widget->Visible});
            if (const auto* input = dynamic_cast<const PTK_TextInput*>(widget.get())) texts += input->Text;
        }
    }
    std::vector<double> current = CurrentObject(wm.Scene);
    if (!transform)
        current.erase(
            current.begin(),
            current.end() -
                wm.Scene.Length(wm.Scene.CurrentID, DirU) * wm.Scene.Length(wm.Scene.CurrentID, DirV) - 1);
    return std::tuple(state, texts, Objects(wm.Scene, transform), current, Materials(wm.Materials));
}

/// The text of every open notes pane, by pane.
std::map<int, std::string> NotesShown(const PWM& wm) {
    std::map<int, std::string> shown;
    for (const auto& pane : wm.List) {
        if (pane->Type != PaneSceneNotes || pane->Destroy) continue;
        for (const auto& widget : dynamic_cast<const PWM_WidgetPane&>(*pane).Window.Widgets)
            if (const auto* area = dynamic_cast<const PTK_TextArea*>(widget.get()))
                shown[pane->ID] = area->Text();
    }
    return shown;
}

/// Where a view shows a point of the world, in the window. Nothing for a point behind the eye.
std::optional<std::pair<double, double>> Projected(const LaidOutView& view, float fieldOfView,
                                                   Point3d point) {
    const Point3d eye = VertexOps::Euler2Matrix(view.PendingAngles) * (view.Rotation * (point + view.Pan)) +
                        Point3d{0, 0, view.Distance};
    const double depth = view.Orthographic ? -view.Distance : -eye.z;
    if (depth <= 0) return std::nullopt;
    const double scale = view.Area.H / (2 * depth * std::tan(PlexaraMath::DtoR(fieldOfView) / 2));
    return std::pair{view.Area.X + view.Area.W / 2.0 + scale * eye.x,
                     view.Area.Y + view.Area.H / 2.0 - scale * eye.y};
}

/// Points around all that a view draws of an object: its wire frame or faces, its control net, its centre,
/// and the normal lines and local axes where they are shown.
std::vector<Point3d> Drawn(const Object_Manager& scene, int id) {
    const int count = scene.Length(id, DirU) * scene.Length(id, DirV);
    std::vector<Point3d> points(scene.WCTssPts(id).begin(), scene.WCTssPts(id).end());
    for (int i = 0; i < count; ++i) points.push_back(scene.WCCP(id, i));
    const Point3d center = scene.GetCOR(id);
    points.push_back(center);
    // The corners of the box grown by `reach` on every side.
    const auto around = [&](BoundingBox box, double reach) {
        for (double x : {box.Min.x - reach, box.Max.x + reach})
            for (double y : {box.Min.y - reach, box.Max.y + reach})
                for (double z : {box.Min.z - reach, box.Max.z + reach}) points.push_back({x, y, z});
    };
    // A normal line runs from within a triangle of the grid as far as the lines are long.
    if (scene.ShowNormals) around(BoundingBox(scene.WCTssPts(id)), scene.NormalLength);
    if (scene.AxesShown(id)) {
        // The axes are as long as the object is thin, without its scale, and a surface lies within the hull
        // of its control net.
        std::vector<Point3d> local;
        for (int i = 0; i < count; ++i) local.push_back(scene.CP(id, i));
        const Point3d extent = BoundingBox(local).Extent();
        around(BoundingBox(std::span(&center, 1)), std::min({extent.x, extent.y, extent.z}));
    }
    return points;
}

}  // namespace

void EventCheck::Follow(PWM& wm, const SDL_Event& event, const std::function<void()>& handle) {
    FollowNotes(wm, [&] {
        FollowBand(wm, [&] { FollowEndingClick(wm, event, [&] { FollowEvent(wm, event, handle); }); });
    });
}

void EventCheck::FollowEvent(PWM& wm, const SDL_Event& event, const std::function<void()>& handle) {
    const bool button = event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP;
    if (button && event.button.button >= SDL_BUTTON_WHEELUP) {
        ++Log.Visits["wheel"];
        const auto before = Everything(wm);
        handle();
        EXPECT_TRUE(Everything(wm) == before) << "the wheel has changed something";
        return;
    }
    if (event.type == SDL_MOUSEMOTION) {
        Pointer = Seen(wm, event.motion.x, event.motion.y);
        // A grab that waits for its first step takes it at this motion's place, rather than at the redraw.
        return FollowGrab(wm, [&] {
            handle();
            if (GrabbedAt) wm.CatchUp();
        });
    }
    if (button) Pointer = Seen(wm, event.button.x, event.button.y);
    if (event.type == SDL_KEYDOWN) Held.insert(event.key.keysym.sym);
    if (event.type == SDL_KEYUP) Held.erase(event.key.keysym.sym);
    if (event.type == SDL_ACTIVEEVENT && !event.active.gain) Held.clear();
    const bool adds = button && event.button.button == SDL_BUTTON_RIGHT &&
                      (Held.contains(SDLK_LSHIFT) || Held.contains(SDLK_RSHIFT));

    const RunningTransform& transform = wm.Scene.Transform;
    if (transform.Kind()) wm.CatchUp();  // so that a step isn't taken for this event's doing
    const bool cancels =
        event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_ESCAPE && transform.HasMoved();
    wm.Scene.ReCalcMarked();  // the knots may be due
    const std::vector<double> before = CurrentObject(wm.Scene);
    const bool uncovers = (event.type == SDL_ACTIVEEVENT || event.type == SDL_VIDEOEXPOSE) && PopupBox(wm);
    FollowGrab(wm, [&] {
        if (uncovers) return FollowBackdrop(wm, handle);
        adds ? FollowAddingPick(wm, handle) : handle();
    });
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

void EventCheck::FollowGrab(PWM& wm, const std::function<void()>& handle) {
    const RunningTransform& transform = wm.Scene.Transform;
    const std::optional<Point3d> from = Grabbed(wm.Scene);
    handle();
    if (transform.Kind() != ModeGrab) return GrabbedAt.reset();
    if (!transform.HasMoved()) {
        if (!GrabbedAt) GrabbedAt = Pointer, GrabbedIn = ViewTaking(wm, Pointer);
        return;
    }
    if (!GrabbedAt) return;

    // The step moves the object across the line of sight by as much as the pointer has moved, as the view
    // where the transform began measures it, wherever the pointer is now. Once that view is gone or shows
    // the scene otherwise, the pointer takes hold anew in the view that gets the motion.
    const Spot key = *std::exchange(GrabbedAt, std::nullopt);
    const std::optional<LaidOutView> began = std::exchange(GrabbedIn, std::nullopt);
    const std::optional<LaidOutView> view =
        began && ViewOf(wm, began->Pane) == began ? began : ViewTaking(wm, Pointer);
    const std::optional<Point3d> to = Grabbed(wm.Scene);
    if (!from || !to || !view) return;
    ++Log.Visits["grab"];
    const double scale = PixelsPerUnit(*view, wm.Scene.FieldOfView);
    const double pointer = std::hypot(Pointer.X - key.X, Pointer.Y - key.Y);
    const double snap = KeyTable::CtrlInMask() ? SnapSlack * scale : 0;
    EXPECT_LE(Norm(*to - *from) * scale, pointer + PixelSlack + snap)
        << "the first step of a grab outran the pointer, which has moved from " << key.X << ", " << key.Y
        << " to " << Pointer.X << ", " << Pointer.Y;
}

void EventCheck::FollowEndingClick(PWM& wm, const SDL_Event& event, const std::function<void()>& handle) {
    const auto ending = std::exchange(EndingClick, std::nullopt);
    const bool noneGoing = std::ranges::none_of(wm.List, [](const auto& pane) { return pane->Destroy; });
    // A press of a button that is held stands for its lost release and a press: the release ends what the
    // button began, and a transform with it as any release may, and the press is one with none running.
    const bool again = event.type == SDL_MOUSEBUTTONDOWN && !Buttons.insert(event.button.button).second;
    if (event.type == SDL_MOUSEBUTTONUP) Buttons.erase(event.button.button);
    if (event.type == SDL_ACTIVEEVENT && !event.active.gain &&
        event.active.state & (SDL_APPINPUTFOCUS | SDL_APPACTIVE))
        Buttons.clear();
    const bool press = event.type == SDL_MOUSEBUTTONDOWN && !again && wm.Scene.Transform.Kind() && noneGoing;
    std::function<bool()> unchanged;
    // Panes marked before go at this event, and their substitutes give back what they replaced.
    if (press) unchanged = [&wm, before = Everything(wm, false)] { return Everything(wm, false) == before; };
    handle();
    if (press && !wm.Scene.Transform.Kind()) {
        ++Log.Visits["ending click"];
        EXPECT_TRUE(unchanged()) << "a press of button " << +event.button.button << " at " << Pointer.X
                                 << ", " << Pointer.Y
                                 << " that ended a transform changed more than its result";
        EndingClick = {event.button.button, unchanged};
    } else if (ending && event.type == SDL_MOUSEBUTTONUP && event.button.button == ending->first) {
        EXPECT_TRUE(ending->second())
            << "the release of a click that ended a transform changed more than its result";
    }
}

void EventCheck::FollowBand(PWM& wm, const std::function<void()>& handle) {
    const Object_Manager& scene = wm.Scene;
    const bool banding = scene.Mode(ModeBorder);
    // A key goes to the pane that holds the input, or else to the one under the pointer.
    const PWM_Base* holder = wm.Captured ? wm.List.GetWindowPtr(wm.CaptureID) : nullptr;
    const std::optional<LaidOutView> under =
        holder && holder->Type == PaneModelView ? ViewAt(wm, {holder->X, holder->Y}) : ViewAt(wm, Pointer);
    // Objects with -1, and the points of every object: a band that makes another object the current one
    // leaves the points of that object as they were.
    const auto selected = [&] {
        std::set<std::pair<int, int>> selected;
        for (int id : scene.GetIDS()) {
            if (scene.Active(id)) selected.emplace(id, -1);
            for (int i = 0; i < scene.Length(id, DirU) * scene.Length(id, DirV); ++i)
                if (scene.CheckACTv(id, i)) selected.emplace(id, i);
        }
        return selected;
    };
    const auto before = selected();
    const std::vector<int> existed = scene.GetIDS();
    handle();
    if (!banding) {
        if (scene.Mode(ModeBorder)) BandIn = under;
        return;
    }
    if (scene.Mode(ModeBorder)) return;
    const std::optional<LaidOutView> began = std::exchange(BandIn, std::nullopt);
    if (!began) return;
    // The picking is done with the camera of the view at the end, which keys may have moved meanwhile.
    const std::optional<LaidOutView> view = ViewAt(wm, {began->Area.X, began->Area.Y});
    if (!view || view->Pane != began->Pane || view->Area != began->Area) return;
    ++Log.Visits["band"];

    // Whatever is picked is drawn there, if only in part, and lies within the box of its points on the
    // screen.
    const Rect area = began->Area.Grown(int(PixelSlack));
    const auto inArea = [&](std::span<const Point3d> points) {
        double left = HUGE_VAL, top = HUGE_VAL, right = -HUGE_VAL, bottom = -HUGE_VAL;
        for (Point3d point : points) {
            const auto spot = Projected(*view, scene.FieldOfView, point);
            if (!spot) return true;  // a line towards it may cross the area anywhere
            left = std::min(left, spot->first), right = std::max(right, spot->first);
            top = std::min(top, spot->second), bottom = std::max(bottom, spot->second);
        }
        return left <= area.Right() && right >= area.X && top <= area.Bottom() && bottom >= area.Y;
    };
    for (const auto& [id, point] : selected()) {
        // A press that stands for a lost release, and so ends the band, may go on to make an object.
        if (before.contains({id, point}) || std::ranges::find(existed, id) == existed.end()) continue;
        const std::vector<Point3d> points =
            point >= 0 ? std::vector{scene.WCCP(id, point)} : Drawn(scene, id);
        EXPECT_TRUE(inArea(points)) << "a band that began in the view of " << began->Area.W << " x "
                                    << began->Area.H << " at " << began->Area.X << ", " << began->Area.Y
                                    << " selected "
                                    << (point >= 0 ? "point " + std::to_string(point) + " of " : "")
                                    << "object " << id << ", which lies outside it";
    }
}

void EventCheck::FollowNotes(PWM& wm, const std::function<void()>& handle) {
    const std::string notes = wm.Scene.SceneNotes;
    const auto before = NotesShown(wm);
    // Panes go between events too: the layout for a new size comes at the end of a pass.
    for (const auto& [pane, text] : std::exchange(NotesPanes, {}))
        if (!before.contains(pane) && TypedOver.erase(pane)) Drafts.insert(text);
    handle();
    const auto after = NotesPanes = NotesShown(wm);
    if (wm.Scene.SceneNotes != notes) {
        TypedOver.clear();
        Drafts.clear();
    } else {
        for (const auto& [pane, text] : before)
            if (!after.contains(pane) && TypedOver.erase(pane)) Drafts.insert(text);
        for (const auto& [pane, text] : after) {
            const auto was = before.find(pane);
            if (was == before.end() ? Drafts.contains(text) : was->second != text) TypedOver.insert(pane);
        }
    }
    for (const auto& [pane, text] : after) {
        Log.Visits["notes shown"] += before.contains(pane) && wm.Scene.SceneNotes != notes;
        EXPECT_TRUE(text == wm.Scene.SceneNotes || TypedOver.contains(pane))
            << "notes pane " << pane << " shows \"" << text << "\" over the notes \"" << wm.Scene.SceneNotes
            << "\"";
    }
}

void EventCheck::FollowBackdrop(PWM& wm, const std::function<void()>& handle) {
    wm.Update();  // what the events before it have left to draw
    const auto popup = PopupBox(wm);
    if (!popup) return handle();
    const std::vector<Rgb> before = Around(Screenshot(), popup->second);
    handle();
    wm.Update();
    if (PopupBox(wm) != popup) return;  // closed, and what lay beneath may show anew
    ++Log.Visits["uncovered popup"];
    // The hidden panes may have drawn themselves again, as they are now.
    const std::vector<Rgb> after = Around(Screenshot(), popup->second);
    EXPECT_TRUE(after == before || after == Around(Beneath(wm), popup->second))
        << "outside the popup the window shows neither the last picture of the panes beneath nor a new one";
}

void EventCheck::FollowAddingPick(PWM& wm, const std::function<void()>& handle) {
    const Object_Manager& scene = wm.Scene;
    std::vector<int> selected;
    for (int id : scene.GetIDS())
        if (scene.Active(id)) selected.push_back(id);
    handle();
    ++Log.Visits["Shift+right click"];
    for (int id : selected)
        EXPECT_TRUE(!scene.Exists(id) || scene.Active(id))
            << "a right click with Shift held deselected " << id;
}

std::optional<LaidOutView> ViewAt(const PWM& wm, Spot at) {
    const PWM_Base* pane = wm.List.Find([&](const PWM_Base& pane) {
        return pane.Type == PaneModelView && !pane.Destroy && Covers(pane.Bounds(), at.X, at.Y);
    });
    return pane ? ViewOf(wm, pane->ID) : std::nullopt;
}

std::optional<LaidOutView> ViewOf(const PWM& wm, int id) {
    const PWM_Base* pane = wm.List.GetWindowPtr(id);
    if (!pane || pane->Type != PaneModelView || pane->Destroy) return std::nullopt;
    const ModelView& view = dynamic_cast<const PWM_ModelView&>(*pane).View;
    const Rect area{pane->X, pane->Y, pane->W, std::max(pane->H - PWM_ModelView::ToolbarHeight, 0)};
    return LaidOutView{pane->ID,           area,          view.ViewMatrix,  view.Pan,
                       view.PendingAngles, view.Distance, view.Orthographic};
}

void CheckRedrawn(PWM& wm, Tour& tour) {
    if (wm.Overlay || wm.Scene.Transform.Kind() || PIdle::_Callback || wm.Lagging() || RecoloursLive(wm))
        return;
    ++tour.Visits["redraw"];
    const Picture shown = Screenshot();
    wm.RefreshAll();
    wm.Update();
    const Picture redrawn = Screenshot();
    if (redrawn == shown) return;
    int left = shown.Width, top = shown.Height, right = 0, bottom = 0;
    for (int y = 0; y < shown.Height; ++y) {
        for (int x = 0; x < shown.Width; ++x) {
            if (shown.At(x, y) == redrawn.At(x, y)) continue;
            left = std::min(left, x), top = std::min(top, y);
            right = std::max(right, x + 1), bottom = std::max(bottom, y + 1);
        }
    }
    const PWM_Base* pane = wm.List.Find([&](const PWM_Base& pane) {
        return pane.Visible && Covers(pane.Bounds(), (left + right) / 2, (top + bottom) / 2);
    });
    ADD_FAILURE() << "a redraw changes " << right - left << " x " << bottom - top << " pixels at " << left
                  << ", " << top << ", in a pane of type " << (pane ? +pane->Type : -1)
                  << ": it showed a stale picture";
}

void CheckShown(const PWM& wm) {
    const Object_Manager& scene = wm.Scene;
    EXPECT_TRUE(!scene.CurrentID || (scene.Exists(scene.CurrentID) && scene.Active(scene.CurrentID)))
        << "the current object is not selected";
    for (const auto& pane : wm.List) {
        if (pane->Destroy) continue;
        if (const auto* panel = dynamic_cast<const PWM_ControlPanel*>(pane.get()))
            CheckControlPanel(*panel, scene);
        if (const auto* panel = dynamic_cast<const PWM_MainPanel*>(pane.get());
            panel && panel->Page == PageRender)
            CheckRenderPage(panel->Render, *wm.Tracer);
    }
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
