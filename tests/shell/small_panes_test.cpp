// Panes and popups in windows that are too small for them: their widgets stay apart, and Alt+drag brings
// every one of them into view.
#include <functional>

#include "platform/format.h"
#include "shell/panes/model_view_pane.h"
#include "shell/popups/popup.h"
#include "tests/shell/shell_fixture.h"

using testing::StartsWith;

namespace {

struct Opening {
    const char* Name;
    PaneType Type;
    std::function<void(ShellTest&)> Open;
};

void PrintTo(const Opening& opening, std::ostream* out) { *out << opening.Name; }

class SmallPanes : public ShellTest, public testing::WithParamInterface<Opening> {
protected:
    /// Two picked curves with an edge flagged on each, the current one with a material and an end point to
    /// extrude, so that every popup has something to act on.
    void MakeScene() {
        for (int id : {Add(PrimitiveCurve), Add(PrimitiveCurve, {0, 0, 1})}) {
            Scene.Active(id, true);
            Scene.Edge(id, EdgeFirstRow, true);
        }
        Scene.UpdateACT(Scene.CurrentID, 1, true);
        Wm.Materials.Create(1, "Clay");
        Wm.Materials.Current = 1;
        Scene.MaterialID(Scene.CurrentID, 1);
    }

    /// The widgets that aren't fixed to the pane, wherever they are on the window.
    static std::vector<ShownWidget> Content(const PWM_WidgetPane& pane) {
        std::vector<ShownWidget> content;
        for (const auto& widget : pane.Window.Widgets)
            if (widget->Visible && PTK_Container::ContainerVisible(widget->Container) && !widget->Fixed)
                content.push_back({widget.get(), pane.Window.Placed(*widget).Moved(pane.X, Top(pane))});
        return content;
    }
    static int Top(const PWM_WidgetPane& pane) {
        return pane.Y + (pane.Type == PaneModelView ? pane.H - PWM_ModelView::ToolbarHeight : 0);
    }
    static Rect Visible(const PWM_WidgetPane& pane) {
        return pane.Type == PaneModelView ? Rect{pane.X, Top(pane), pane.W, PWM_ModelView::ToolbarHeight}
                                          : pane.Bounds();
    }

    /// Alt+drags from the corner of the pane toward its opposite corner, until that moves nothing more.
    void PanToward(const PWM_WidgetPane& pane, bool bottomRight) {
        KeyDown(SDLK_LALT);
        const Rect visible = Visible(pane);
        std::pair<int, int> pan;
        do {
            pan = {pane.Window.PanX, pane.Window.PanY};
            // A popup closes when the pointer strays from its box, so the drag starts on the box.
            Rect grip = visible.Grown(-2);
            if (const auto* popup = dynamic_cast<const PWM_Popup*>(&pane)) {
                const Rect box = popup->Box.Moved(pan.first, pan.second);
                grip = {std::max(grip.X, box.X), std::max(grip.Y, box.Y), 0, 0};
                grip.W = std::min(visible.Right(), box.Right()) - grip.X - 2;
                grip.H = std::min(visible.Bottom(), box.Bottom()) - grip.Y - 2;
            }
            const Spot start = bottomRight ? Spot{grip.X, grip.Y} : Spot{grip.Right(), grip.Bottom()};
            const Spot end = bottomRight ? Spot{visible.Right() - 2, visible.Bottom() - 2}
                                         : Spot{visible.X + 2, visible.Y + 2};
            Drag(start, end);
        } while (pan != std::pair{pane.Window.PanX, pane.Window.PanY});
        KeyUp(SDLK_LALT);
    }

    /// No widget is squeezed, and two may cover the same pixels only where one is drawn on the other as on
    /// its background.
    static void ExpectApart(const std::vector<ShownWidget>& content) {
        for (auto one = content.begin(); one != content.end(); ++one) {
            // Even a control of the smallest kind has room for a line of text.
            constexpr int Least = 16;
            EXPECT_TRUE(one->Box.W >= Least && one->Box.H >= Least) << one->Box << " is squeezed";
            for (auto other = std::next(one); other != content.end(); ++other) {
                const Rect a = one->Box, b = other->Box;
                const bool meet = std::max(a.X, b.X) < std::min(a.Right(), b.Right()) &&
                                  std::max(a.Y, b.Y) < std::min(a.Bottom(), b.Bottom());
                // A text area's scroll bar is a part of it.
                const auto on = [](const ShownWidget& upper, const ShownWidget& lower) {
                    const auto* area = dynamic_cast<const PTK_TextArea*>(lower.Widget);
                    const bool part = area && area->ScrollBar == upper.Widget;
                    return (upper.Widget->Layer > lower.Widget->Layer || part) &&
                           PGUtils::BoxInside(upper.Box, lower.Box);
                };
                EXPECT_FALSE(meet && !on(*one, *other) && !on(*other, *one)) << a << " and " << b;
            }
        }
    }

    /// The edges of all the content, one pair of them after each way of panning.
    static Rect Extent(const std::vector<ShownWidget>& content) {
        Rect all = content.front().Box;
        for (const ShownWidget& shown : content) {
            const int left = std::min(all.X, shown.Box.X), top = std::min(all.Y, shown.Box.Y);
            all = {left, top, std::max(all.Right(), shown.Box.Right()) - left,
                   std::max(all.Bottom(), shown.Box.Bottom()) - top};
        }
        return all;
    }
};

TEST_P(SmallPanes, KeepTheirWidgetsApartAndWithinReach) {
    MakeScene();
    for (auto [width, height] : {std::pair{150, 160}, {150, 540}, {300, 300}, {466, 200}, {466, 540}}) {
        SCOPED_TRACE(Format("%d x %d", width, height));
        Resize(width, height);
        Move({width / 2, 30 + (height * 7 / 10 - 30) / 2});
        GetParam().Open(*this);
        const auto& pane = Pane<PWM_WidgetPane>(GetParam().Type);
        const Rect visible = Visible(pane);
        ExpectApart(Content(pane));

        // Dragged one way as far as it goes, the content shows its top left corner; the other way, the
        // opposite one. Panning follows the pointer in between, so every widget can be brought into view.
        PanToward(pane, /*bottomRight=*/true);
        const Rect shifted = Extent(Content(pane));
        EXPECT_TRUE(PGUtils::Inside(shifted.X, shifted.Y, visible)) << shifted << " in " << visible;
        PanToward(pane, /*bottomRight=*/false);
        const Rect back = Extent(Content(pane));
        EXPECT_TRUE(PGUtils::Inside(back.Right(), back.Bottom(), visible)) << back << " in " << visible;
        ASSERT_EQ(Panes(GetParam().Type).size(), 1u) << "it stays open";
    }
}

const auto Keyed = [](SDLKey key, int modifiers = KMOD_NONE) {
    return [=](ShellTest& test) { test.Key(key, modifiers); };
};
const auto Menu = [](MenuType type) { return [=](ShellTest& test) { test.Wm.CreateMenu(type); }; };
const auto Page = [](PanelPage page) {
    return [=](ShellTest& test) { test.Pane(PaneMainPanel).Misc(page); };
};
const auto AsItIs = [](ShellTest&) {};

INSTANTIATE_TEST_SUITE_P(
    Each, SmallPanes,
    testing::Values(
        Opening{"Load", PaneFileManager, Keyed(SDLK_F1)}, Opening{"Save", PaneFileManager, Keyed(SDLK_F2)},
        Opening{"Notes", PaneSceneNotes, Keyed(SDLK_F3)}, Opening{"View", PaneModelView, AsItIs},
        Opening{"ControlPanel", PaneControlPanel, AsItIs},
        Opening{"Primitives", PaneMainPanel, Page(PagePrimitives)},
        Opening{"Materials", PaneMainPanel, Page(PageMaterials)},
        Opening{"ObjectTools", PaneMainPanel, Page(PageObjectTools)},
        Opening{"Construction", PaneMainPanel, Page(PageConstruction)},
        Opening{"RenderPage", PaneMainPanel, Page(PageRender)},
        Opening{"MainMenu", PanePopup, Keyed(SDLK_SPACE)}, Opening{"Numerics", PanePopup, Keyed(SDLK_n)},
        Opening{"Knots", PanePopup, Keyed(SDLK_k)}, Opening{"Rebuild", PanePopup, Keyed(SDLK_r, KMOD_LSHIFT)},
        Opening{"Loft", PanePopup, Keyed(SDLK_l, KMOD_LSHIFT)},
        Opening{"Blend", PanePopup, Keyed(SDLK_b, KMOD_LSHIFT)}, Opening{"Delete", PanePopup, Keyed(SDLK_x)},
        Opening{"Quit", PanePopup, Keyed(SDLK_q)}, Opening{"Extrude", PanePopup, Keyed(SDLK_e)},
        Opening{"ClearScene", PanePopup, Keyed(SDLK_x, KMOD_LCTRL)},
        Opening{"MaterialList", PanePopup, Menu(MenuMaterials)},
        Opening{"Render", PanePopup, Menu(MenuRender)}),
    [](const auto& info) { return std::string(info.param.Name); });

using NarrowFileManager = ShellTest;

TEST_F(NarrowFileManager, SavesInTheFormatThatIsLit) {
    Add(PrimitiveTorus);
    ClickBar(InView, {250, LowerBar}, SDL_BUTTON_RIGHT);
    const std::array<std::string, 3> formats[] = {
        {"nurbs", "a", "\x01"}, {"3dm", "b", "3D Geometry"}, {"DXF", "c", "0\nSECTION"}};
    for (const auto& [button, name, start] : formats) {
        KeyAt({500, 200}, SDLK_F2);
        ASSERT_EQ(Pane(PaneFileManager).W, 466);
        Press(button);
        Press("/");
        Type(name);
        Press("Save File");
        EXPECT_THAT(FileContents(Folder / name), StartsWith(start)) << button;
    }
}

}  // namespace
