#include "toolkit/window.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "platform/gl_state.h"
#include "platform/key_table.h"

namespace {

constexpr float Background = 0.4f;
/// Lets go of any widget, and lies in none.
constexpr PTK_Event FarRelease = PTK_Event::Mouse(SDL_BUTTON_LEFT, /*down=*/false, -100000, -100000);

/// Moves a widget to its place on the window for the length of a scope.
class ScopedPlacement {
public:
    ScopedPlacement(PTK_Base& widget, Rect place)
        : Widget(widget), DX(place.X - widget.X), DY(place.Y - widget.Y) {
        Widget.X += DX;
        Widget.Y += DY;
    }
    ~ScopedPlacement() {
        Widget.X -= DX;
        Widget.Y -= DY;
    }
    ScopedPlacement(const ScopedPlacement&) = delete;
    ScopedPlacement& operator=(const ScopedPlacement&) = delete;

private:
    PTK_Base& Widget;
    int DX, DY;
};

bool IsShown(const PTK_Base& widget) {
    return widget.Visible && PTK_Container::ContainerVisible(widget.Container);
}

Rect Displaced(const PTK_Base& widget) {
    Rect box = widget.Bounds();
    PTK_Container::ContainerDisplacement(box.X, box.Y, widget.Container);
    return box;
}

void Report(const PTK_Base& widget, PTK_CallbackMask bit, PTK_CallbackReason reason) {
    if (widget.Callback && (widget.CallbackMask & bit)) widget.Callback(reason);
}

void OfferPointer(PTK_Base& widget, const PTK_Event& event) {
    if (event.Type == EventMotion) {
        widget.Handle(event);
        if (widget.Active) Report(widget, MaskDrag, ReasonDrag);
        return;
    }
    if (PGUtils::StrictlyInside(event.X, event.Y, widget.Bounds())) {
        widget.Handle(event);
        if (event.Down) {
            Report(widget, MaskPress, ReasonPress);
        } else {
            Report(widget, MaskRelease, ReasonRelease);
        }
    }
    // Every widget sees every release, which ends a drag that has left its widget.
    if (event.IsRelease()) {
        if (widget.Active) Report(widget, MaskRelease, ReasonRelease);
        widget.Handle(event);
    }
}

/// The pan along one axis after a step of the pointer, for content from `low` to `high` in a window of
/// `size`. Content that fits stays inside the window, and content that doesn't keeps covering it, so that
/// every part of it can be brought into view.
int Panned(int pan, int step, int low, int high, int size) {
    const int nearEndAtEdge = -low, farEndAtEdge = size - high;
    return std::clamp(pan + step, std::min(nearEndAtEdge, farEndAtEdge),
                      std::max(nearEndAtEdge, farEndAtEdge));
}

int Rescaled(int length, int newSize, int oldSize) {
    return oldSize > 0 ? int(double(length) * newSize / oldSize) : length;
}

void Place(PTK_Base& widget, int w, int h) {
    if (widget.Anchor & AnchorBottom) widget.Y = h - widget.OffsetY - widget.H;
    if (widget.Anchor & AnchorTop) widget.Y = widget.OffsetY;
    if (widget.Anchor & AnchorRight) widget.X = w - widget.OffsetX - widget.W;
    if (widget.Anchor & AnchorLeft) widget.X = widget.OffsetX;

    if (widget.Stretch & StretchHeight) widget.H = h - widget.MarginBottom - widget.Y;
    if (widget.Stretch & StretchWidth) widget.W = w - widget.MarginRight - widget.X;
}

/// Where a widget lies along one direction of the window, and which of its ends move on when the window grows
/// that way.
struct Extent {
    int Low, High;
    bool LowFollows, HighFollows;
};

Extent ExtentOf(const PTK_Base& widget, bool across) {
    const Rect box = Displaced(widget);
    const PTK_Anchor near = across ? AnchorLeft : AnchorTop, far = across ? AnchorRight : AnchorBottom;
    const bool follows = (widget.Anchor & far) && !(widget.Anchor & near);
    const bool stretches = widget.Stretch & (across ? StretchWidth : StretchHeight);
    return across ? Extent{box.X, box.Right(), follows, follows || stretches}
                  : Extent{box.Y, box.Bottom(), follows, follows || stretches};
}

/// How much the window has to grow along one direction to part two widgets that meet; none if growing never
/// parts them.
std::optional<int> Parting(const Extent& a, const Extent& b) {
    std::optional<int> growth;
    for (const auto& [first, second] : {std::pair{a, b}, {b, a}}) {
        const int overlap = first.High - second.Low;
        if (second.LowFollows && !first.HighFollows) growth = std::min(growth.value_or(overlap), overlap);
    }
    return growth;
}

/// Two widgets cover some of the same pixels, and neither is drawn on the other as on its background.
bool Clash(const PTK_Base& a, const PTK_Base& b) {
    const Rect one = Displaced(a), other = Displaced(b);
    const bool meet = std::max(one.X, other.X) < std::min(one.Right(), other.Right()) &&
                      std::max(one.Y, other.Y) < std::min(one.Bottom(), other.Bottom());
    const bool layered = (a.Layer > b.Layer && PGUtils::BoxInside(one, other)) ||
                         (b.Layer > a.Layer && PGUtils::BoxInside(other, one));
    return meet && !layered;
}

/// How much wider and taller the content has to be laid out so that its stretched widgets keep their size
/// as made and no two of them clash, as far as growing can part them.
std::pair<int, int> Shortfall(const std::vector<const PTK_Base*>& content) {
    int wider = 0, taller = 0;
    for (auto one = content.begin(); one != content.end(); ++one) {
        const PTK_Base& a = **one;
        if (a.Stretch & StretchWidth) wider = std::max(wider, a.MinW - a.W);
        if (a.Stretch & StretchHeight) taller = std::max(taller, a.MinH - a.H);
        for (auto other = std::next(one); other != content.end(); ++other) {
            const PTK_Base& b = **other;
            if (!Clash(a, b)) continue;
            const auto across = Parting(ExtentOf(a, true), ExtentOf(b, true)),
                       down = Parting(ExtentOf(a, false), ExtentOf(b, false));
            if (across && (!down || *across <= *down))
                wider = std::max(wider, *across);
            else if (down)
                taller = std::max(taller, *down);
        }
    }
    return {wider, taller};
}

}  // namespace

void PTK_Window::Draw() {
    if (Widgets.empty()) return;

    const ScopedState state;
    LoadPixelProjection(W, H);
    glDisable(GL_CULL_FACE);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    glClearColor(Background, Background, Background, 1);
    if (Clear > 0) {
        --Clear;
        glClear(GL_COLOR_BUFFER_BIT);
    }
    glClear(GL_DEPTH_BUFFER_BIT);

    std::vector<PTK_Base*> byLayer;
    for (const auto& widget : Widgets) {
        if (widget->Container && widget->Visible != PTK_Container::ContainerVisible(widget->Container)) {
            widget->Visible = !widget->Visible;
            widget->MarkDirty();
        }
        byLayer.push_back(widget.get());
    }
    std::ranges::stable_sort(byLayer, {}, &PTK_Base::Layer);
    for (auto widget = byLayer.begin(); widget != byLayer.end(); ++widget)
        if (IsShown(**widget) && (*widget)->Redraw > 0)
            DrawWidget(**widget, {std::next(widget), byLayer.end()});
}

void PTK_Window::DrawWidget(PTK_Base& widget, std::span<PTK_Base* const> later) {
    const Rect place = Placed(widget);
    const ScopedPlacement placement(widget, place);
    widget.Draw();
    if (--widget.Redraw == 0) Report(widget, MaskDrawn, ReasonDrawn);

    // The widget has just painted over the part of every widget drawn after it that it overlaps, so that
    // one is drawn again as often as this one is still due to be, and the picture is the same as when all
    // are drawn. Not more often: a widget that lets what is beneath show, such as a caption, would darken if
    // it were drawn again over itself.
    for (PTK_Base* other : later)
        if (IsShown(*other) && PGUtils::Overlap(Placed(*other), place))
            other->Redraw = std::max(other->Redraw, widget.Redraw + 1);
}

void PTK_Window::Handle(const PTK_Event& event) {
    if (event.Type == EventMouse) {
        if (HeldBy && event.Button != HeldBy) return;
        HeldBy = event.Down && OnWidget(event.X, event.Y) ? event.Button : 0;
    }
    if (Widgets.empty()) return;
    if (KeyTable::AltInMask() && event.Type != EventKey) return event.IsRelease() ? LetGo() : Pan(event);
    Offer(event);
}

bool PTK_Window::OnWidget(int x, int y) const {
    return std::ranges::any_of(Widgets, [&](const auto& widget) {
        return IsShown(*widget) && PGUtils::StrictlyInside(x, y, Placed(*widget));
    });
}

void PTK_Window::LetGo() {
    HeldBy = 0;
    Offer(FarRelease);
}

void PTK_Window::Offer(const PTK_Event& event) {
    for (const auto& widget : Widgets) {
        // Out of sight nothing can be held. The widget says nothing, since what it stood for may be gone.
        if (!IsShown(*widget)) {
            if (widget->Active) widget->Handle(FarRelease);
            continue;
        }
        if (event.Type != EventKey) {
            const ScopedPlacement placement(*widget, Placed(*widget));
            OfferPointer(*widget, event);
        } else if (widget->Active) {
            widget->Handle(event);
            Report(*widget, MaskKey, ReasonKey);
        }
    }
}

void PTK_Window::Pan(const PTK_Event& event) {
    if (event.Type == EventMotion) {
        const Rect content = GenerateActWBB();
        PanX = Panned(PanX, event.X - LastX, content.X, content.Right(), W);
        PanY = Panned(PanY, event.Y - LastY, content.Y, content.Bottom(), H);
        Clear = PTK_Base::BothBuffers;  // as often as every widget is drawn
        UpdateAll();
    }
    LastX = event.X;
    LastY = event.Y;
}

void PTK_Window::ScreenSize(int w, int h) {
    for (const auto& widget : Widgets) {
        if (widget->ScaleW) widget->W = Rescaled(widget->W, w, W);
        if (widget->ScaleH) widget->H = Rescaled(widget->H, h, H);
        if (widget->ScaleW || widget->ScaleH) widget->MarkDirty();
    }
    W = w;
    H = h;
    LayOut();
}

void PTK_Window::LayOut() {
    // Growing one way brings widgets together the other way only in odd layouts, so a few rounds settle it.
    constexpr int Rounds = 8;
    std::vector<const PTK_Base*> content;
    for (const auto& widget : Widgets)
        if (IsShown(*widget) && !widget->Fixed) content.push_back(widget.get());

    for (int round = 0, w = W, h = H;; ++round) {
        // The fixed widgets aren't panned, so they belong to the window rather than to its content.
        for (const auto& widget : Widgets) widget->Fixed ? Place(*widget, W, H) : Place(*widget, w, h);
        // Some widgets place parts of their own, which must be in place before they are compared.
        for (const auto& widget : Widgets) widget->Resize();

        const auto [wider, taller] = Shortfall(content);
        if ((wider == 0 && taller == 0) || round == Rounds) break;
        w += wider;
        h += taller;
    }
}

void PTK_Window::UpdateAll() {
    for (const auto& widget : Widgets) widget->MarkDirty();
}

bool PTK_Window::TypeActive(PTK_WidgetType type) const {
    return std::ranges::any_of(Widgets,
                               [&](const auto& widget) { return widget->Type == type && widget->Active; });
}

void PTK_Window::EndEditing() {
    for (const auto& widget : Widgets)
        if (widget->Active) widget->EndEditing();
}

Rect PTK_Window::GenerateActWBB() const {
    std::optional<Rect> all;
    for (const auto& widget : Widgets) {
        if (!widget->Visible || widget->Fixed) continue;
        const Rect box = Displaced(*widget), before = all.value_or(box);
        const int left = std::min(before.X, box.X), top = std::min(before.Y, box.Y);
        all = {left, top, std::max(before.Right(), box.Right()) - left,
               std::max(before.Bottom(), box.Bottom()) - top};
    }
    return all.value_or(Rect{});
}

Rect PTK_Window::Placed(const PTK_Base& widget) const {
    return widget.Fixed ? Displaced(widget) : Displaced(widget).Moved(PanX, PanY);
}

PTK_Glyphic PTK_Window::GlyphicXPM(Xpm icon, PTK_Filter filter) {
    const auto [width, height] = ptku_Glyphic::Size(icon);
    return GlyphicRAW(ptku_Glyphic::Create(icon).data(), width, height, filter);
}

PTK_Glyphic PTK_Window::GlyphicRAW(const std::uint8_t* rgba, int w, int h, PTK_Filter filter) {
    return {rgba, w, h, filter};
}
