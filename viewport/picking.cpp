// Picking: the scene is drawn in OpenGL's selection mode, and the names that fall in the box are applied.
#include <GL/gl.h>

#include "core/scene/pick_names.h"
#include "platform/key_table.h"
#include "viewport/model_view.h"

namespace {

// The selection buffer starts with room for this many hits, and grows by this factor while it overflows.
constexpr std::size_t FirstHitCapacity = 512, HitCapacityGrowth = 8;

}  // namespace

void ModelView::MouseBorderSelect(const PickRegion& region) { Select(region, PickTypeRegion); }

void ModelView::Select(int x, int y, int w, int h, PickType type) {
    Select({double(x), double(y), double(w), double(h)}, type);
}

void ModelView::Select(const PickRegion& box, PickType type) {
    // The camera sees on past the edges of the area, where the view shows nothing and other panes show other
    // things.
    const PickRegion shown = box.Within(Viewport.W, Viewport.H);
    if (shown.W == 0 || shown.H == 0) return;
    const std::vector<Hit> hits = HitsIn(shown, type == PickTypeEdge);
    if (hits.empty()) return;

    switch (type) {
        case PickTypeRegion: processHitsRegion(hits); break;
        case PickTypeNearest: processHitsOne(hits); break;
        case PickTypeEdge: processHitsEdge(hits); break;
    }
}

std::vector<ModelView::Hit> ModelView::HitsIn(const PickRegion& region, bool edgePick) const {
    LoadCamera(region);
    for (std::vector<Hit> hits(FirstHitCapacity);; hits.resize(hits.size() * HitCapacityGrowth)) {
        glSelectBuffer(hits.size() * sizeof(Hit) / sizeof(GLuint), reinterpret_cast<GLuint*>(hits.data()));
        glRenderMode(GL_SELECT);
        glInitNames();
        glPushName(NoPickName);
        DrawScene(/*shaded=*/false, edgePick);  // also a shaded view picks by the wire frames
        const int count = glRenderMode(GL_RENDER);
        if (count < 0) continue;
        hits.resize(count);
        return hits;
    }
}

bool ModelView::IsPickable(const Hit& hit, PickType type) const {
    if (hit.Name == NoPickName) return false;
    if (type == PickTypeEdge || !Manager->Mode(ModeEdit)) return true;
    const int id = Manager->CurrentID;
    return PickedVertex(hit.Name) < Manager->Length(id, DirU) * Manager->Length(id, DirV);
}

unsigned ModelView::NearestName(std::span<const Hit> hits, PickType type) const {
    const Hit* nearest = nullptr;
    for (const Hit& hit : hits)
        if (IsPickable(hit, type) && (!nearest || hit.MinDepth < nearest->MinDepth)) nearest = &hit;
    return nearest ? nearest->Name : NoPickName;
}

void ModelView::processHitsOne(std::span<const Hit> hits) {
    const bool edit = Manager->Mode(ModeEdit);
    if (!KeyTable::ShiftInMask()) {
        Manager->DeactivateAllv(Manager->CurrentID);  // while their object is still the current one
        if (!edit) Manager->DeactivateAllo();
    }

    const unsigned name = NearestName(hits, PickTypeNearest);
    if (name == NoPickName) return;
    if (edit) {
        const bool toggleOff =
            KeyTable::ShiftInMask() && Manager->CheckACTv(Manager->CurrentID, PickedVertex(name));
        Manager->UpdateACT(Manager->CurrentID, name, !toggleOff);
    } else {
        Manager->CurrentID = name;
        Manager->Active(name, true);
    }
}

void ModelView::processHitsRegion(std::span<const Hit> hits) {
    const bool select = BorderSelect::MouseButton() != SDL_BUTTON_MIDDLE;
    for (const Hit& hit : hits) {
        if (!IsPickable(hit, PickTypeRegion)) continue;
        if (Manager->Mode(ModeEdit)) {
            Manager->UpdateACT(Manager->CurrentID, hit.Name, select);
        } else {
            if (select) Manager->CurrentID = hit.Name;
            Manager->Active(hit.Name, select);
        }
    }
}

void ModelView::processHitsEdge(std::span<const Hit> hits) {
    const unsigned name = NearestName(hits, PickTypeEdge);
    if (name == NoPickName) return;
    const int id = PickedEdgeOwner(name);
    Manager->Edge(id, PickedEdge(name), !Manager->Edge(id, PickedEdge(name)));
}
