// How the operations of a 3-D view begin and end. Beginning one ends the one before it and keeps its result;
// only a pan or an orbit runs alongside a transform.
#include <algorithm>

#include "platform/key_table.h"
#include "viewport/model_view.h"

namespace {

constexpr std::array DragModes = {ModeOrbit, ModePan, ModeBorder};

}  // namespace

bool ModelView::Dragging() const {
    return std::ranges::any_of(DragModes, [&](ModeBit mode) { return Manager->Mode(mode); });
}

void ModelView::StartTransform(ModeBit mode, int x, int y) {
    if (Manager->Transform.Kind() == mode) return;
    ClearModes();
    Manager->Transform.Start(mode, At(x, y));
}

ResponseFlags ModelView::StartBorder() {
    if (Manager->Mode(ModeBorder)) BorderSelect::Erase();
    ClearModes();
    BorderSelect::Initialize(Viewport);
    Manager->Mode(ModeBorder, true);
    return ResponseCapture | ResponseOverlay;
}

void ModelView::StartPan() {
    PanStart.reset();
    Manager->Mode(ModePan, true);
}

void ModelView::EndDrag() {
    for (ModeBit mode : DragModes) Manager->Mode(mode, false);
    SetView(VertexOps::Euler2Matrix(PendingAngles) * ViewMatrix);
}

void ModelView::ClearModes() {
    EndDrag();
    Manager->Transform.Finish();
}

bool ModelView::LeftPressSteers() const { return KeyTable::AltInMask(); }

ResponseFlags ModelView::Cancel() {
    EndDrag();
    return ResponseRedrawAll | ResponseRelease;
}
