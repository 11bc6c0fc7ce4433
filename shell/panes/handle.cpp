/*
 * Lets the pointer rearrange the tiles around a splitter bar. A left press sets Dragged and
 * prepares the inverted line, Motion moves just that line, and the layout changes once, in MoveTo
 * at the release; CaptureEnded then clears Dragged. Join and Split act at the press itself, on the
 * tile that Wm.LastPane names. Upright turns rectangles on their way in, and the stripes on their
 * way out, so that one calculation serves both orientations.
 */
#include "shell/panes/handle.h"

#include "shell/panes/drag_line.h"
#include "shell/wm/pane_canvas.h"
#include "viewport/cursors.h"

PWM_Handle::PWM_Handle(PWM& wm, int position, int endA, int endB, bool horizontal)
    : PWM_Base(wm, PaneBar, {.Left = endA, .Right = endB}), Horizontal(horizontal) {
    // Reshape works out just the extent along the bar, so position and thickness have to be set
    // here.
    Position() = position;
    (Horizontal ? H : W) = BarThickness;
    Reshape();
}

void PWM_Handle::Reshape() {
    // Both ends count from the start of their outlines: 100 and 400 give a length of 300, and
    // crossed ends give 0.
    const int start = Upright(Wm.Outline(Left)).X, end = Upright(Wm.Outline(Right)).X;
    (Horizontal ? X : Y) = start;
    (Horizontal ? W : H) = std::max(end - start, 0);
}

void PWM_Handle::Update() {
    // A bevel that fades from the light side. Quads, because drivers differ on which pixels a line takes.
    const PaneCanvas canvas(*this);
    LoadPixelProjection(W, H);
    for (int i = 1; i <= BarThickness; ++i) {
        const Rect stripe = Upright({0, i - 1, Upright(Bounds()).W, 1});
        glColor3ub(224 / i, 224 / i, 232 / i);
        glRecti(stripe.X, stripe.Y, stripe.Right(), stripe.Bottom());
    }
}

void PWM_Handle::Active(bool inside) {
    Cursors::SetCursor(!inside ? CursorArrow : Horizontal ? CursorUpDown : CursorLeftRight);
}

ResponseFlags PWM_Handle::Mouse(int button, int state, int x, int y) {
    Cursors::SetCursor(CursorArrow);
    const Rect pointer = Upright({x, y, 0, 0}), bar = Upright(Bounds());
    if (state == SDL_RELEASED) {
        // A drag ends with the release of its own button.
        if (Dragged && button != SDL_BUTTON_LEFT) return ResponseNone;
        if (Dragged) MoveTo(pointer.Y);
        return ResponseRedrawAll | ResponseRelease;
    }
    // Another button pressed during a drag must not join or split, or the layout would change
    // beneath the line.
    if (Dragged) return ResponseNone;

    if (button == SDL_BUTTON_LEFT) {
        Dragged = true;
        pwmu_Handle::Initialize({0, 0, Wm.ScreenW, Wm.ScreenH}, bar.X, bar.W, Horizontal);
        return ResponseCapture | ResponseOverlay;
    }
    if (PWM_Base* last = Wm.List.GetWindowPtr(Wm.LastPane); last && last->IsTile()) {
        if (button == SDL_BUTTON_MIDDLE) Join(*last);
        if (button == SDL_BUTTON_RIGHT) Split(*last, pointer.X);
    }
    return ResponseNone;
}

ResponseFlags PWM_Handle::Motion(int x, int y) {
    if (Dragged) pwmu_Handle::Update(x, y);
    return ResponseNone;
}

Side PWM_Handle::Facing(bool after) const {
    return Horizontal ? (after ? SideBottom : SideTop) : (after ? SideRight : SideLeft);
}

int PWM_Handle::GetAttribute(int attachment, bool bottom) const {
    const Rect outline = Upright(Wm.Outline(attachment));
    return bottom ? outline.Bottom() : outline.Y;
}

// Starts from the screen's edge and keeps the closest parallel bar; asking for a positive distance
// leaves out this bar itself. If this one runs from 100 to 300, a bar from 250 to 500 overlaps it
// and stops a move, but doesn't span it and so can't bound a join.
int PWM_Handle::GetNLH(bool after, bool join) const {
    const Rect self = Upright(Bounds());
    int nearest = Horizontal ? (after ? ScreenBottom : ScreenTop) : (after ? ScreenRight : ScreenLeft);
    int nearestDistance = Wm.ScreenW + Wm.ScreenH;
    for (const auto& pane : Wm.List) {
        if (pane->Type != PaneBar || pane->VH() != Horizontal) continue;
        const Rect other = Upright(pane->Bounds());
        const bool inTheWay = join ? other.X <= self.X && other.Right() >= self.Right()
                                   : other.X < self.Right() && other.Right() > self.X;
        const int distance = after ? other.Y - self.Y : self.Y - other.Y;
        if (inTheWay && distance > 0 && distance < nearestDistance) {
            nearest = pane->ID;
            nearestDistance = distance;
        }
    }
    return nearest;
}

void PWM_Handle::MoveTo(int pointer) {
    // What a bar that is stopped by another keeps clear of it, besides the smallest size of the pane between.
    constexpr int ClearanceBelow = 6, ClearanceAbove = 3;

    const bool down = pointer >= Position();
    const int next = GetNLH(down, /*join=*/false);
    // The tile has to touch both this bar and the next one; if none does, the drag changes
    // nothing.
    const PWM_Base* squeezed = Wm.List.Find([&](PWM_Base& pane) {
        return pane.IsTile() && pane.Attachment(Facing(!down)) == ID && pane.Attachment(Facing(down)) == next;
    });
    if (!squeezed) return;

    const int wall = GetAttribute(next, down), away = down ? -1 : 1;
    const int smallest = Horizontal ? squeezed->MinH : squeezed->MinW;
    const int clearance = !IsBar(next) ? 0 : down ? ClearanceBelow : ClearanceAbove;
    // Going down to a bar whose bottom is at 400, with a smallest size of 25, a pointer at 390
    // leaves 10, so the position becomes 400 - (25 + 6) = 369.
    const bool fits = (pointer - wall) * away > smallest;
    Wm.TryLayout([&] { Position() = fits ? pointer : wall + away * (smallest + clearance); });
}

void PWM_Handle::Join(const PWM_Base& survivor) {
    const Rect self = Upright(Bounds());
    const bool down = Upright(survivor.Bounds()).Y < self.Y;
    const int next = GetNLH(down, /*join=*/true), wall = GetAttribute(next, down);
    const Rect swallowed = {self.X, std::min(self.Y, wall), self.W, std::abs(wall - self.Y)};

    const bool joined = Wm.TryLayout([&] {
        for (const auto& pane : Wm.List) {
            // The strip reaches to the far edge of the next bar, which may thus lie inside it and
            // is spared by its ID.
            pane->Destroy = pane->ID != next && PGUtils::BoxInside(Upright(pane->Bounds()), swallowed);
            // What ended at this bar from the survivor's side is stretched to the next: a crossing
            // bar by its end, a tile by its side.
            int& reach =
                pane->Type == PaneBar ? (down ? pane->Right : pane->Left) : pane->Attachment(Facing(down));
            if (reach == ID) reach = next;
        }
        Destroy = true;
    });
    if (!joined) return;

    // They are deleted at the release. Until then they are out of sight, and no substitute restores a pane.
    Wm.RefreshAll();
    for (const auto& pane : Wm.List) {
        if (!pane->Destroy) continue;
        pane->Visible = false;
        pane->SubType.reset();
    }
}

void PWM_Handle::Split(PWM_Base& pane, int pointer) {
    const Rect whole = Upright(pane.Bounds());
    const bool through = pointer >= whole.X && pointer + BarThickness <= whole.Right();
    if (!through || pane.Type == PaneControlPanel || pane.SubType) return;

    // The new bar comes first, since both halves attach to its ID.
    const int bar = Wm.Add<PWM_Handle>(pointer, pane.Attachment(Facing(false)), pane.Attachment(Facing(true)),
                                       !Horizontal)
                        .ID;
    Attachments first = pane, second = pane;
    first.Attachment(Horizontal ? SideRight : SideBottom) = bar;
    second.Attachment(Horizontal ? SideLeft : SideTop) = bar;
    Wm.CreateNWindow(pane.Type, first);
    Wm.CreateNWindow(pane.Type, second);
    pane.Destroy = true;
    Wm.CalcWinGeom(true);
}
