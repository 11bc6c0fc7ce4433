// The lists of the scene manager, and the selection of objects.
#include "core/scene/object_manager.h"

#include <algorithm>

#include "core/nurbs/generate.h"

namespace {

/// Copies all that a user has made of an object, except its name and its edge flags.
void CopyObject(const Object_NURBS& source, Object_NURBS& copy) {
    NURBS_Generate::Duplicate(&copy, &source);
    copy.Edge = {};
    copy.ShowAxes = source.ShowAxes;
    copy.ACT = source.ACT;
    copy.MaterialID = source.MaterialID;
    copy.Tess = source.Tess;
    copy.ROT = source.ROT;
    copy.KnotTypes = source.KnotTypes;
    copy.CyclicFlags = source.CyclicFlags;
    copy.RecalcKnots = source.RecalcKnots;
}

}  // namespace

void Object_Manager::Mode(ModeBit bit, bool on) {
    if (!IsTransformMode(bit))
        ModeBits[bit] = on;
    else if (on)
        Transform.Start(bit, std::nullopt);
    else if (Transform.Kind() == bit)
        Transform.Finish();
}

void Object_Manager::SelectList(ListCode which) { CurrentList = &List(which); }

void Object_Manager::CopyList(ListCode dst, ListCode src, bool keepSrcCurrent) {
    List(dst).PurgeList();
    for (const Object_NURBS& source : List(src)) {
        Object_NURBS& copy = List(dst).Push(source.ID);
        CopyObject(source, copy);
        copy.Name = source.Name;
        copy.SelectedAt = source.SelectedAt;
    }
    SelectList(keepSrcCurrent ? src : dst);
    // A restore may bring back a scene in which the current object is not selected, or is not there at all.
    if (CurrentID && !Active(CurrentID)) CurrentID = NewestSelected();
}

int Object_Manager::CreatePrimitive(PrimitiveCode code) {
    Object_Primitives::Create(&CurrentList->Push(), code);
    Active(CurrentList->GetNewObjectID(), true);
    return CurrentList->GetNewObjectID();
}

int Object_Manager::CreateDuplicate(int id) {
    const Object_NURBS* source = Find(id);
    if (!source) return 0;
    CopyObject(*source, CurrentList->Push());
    Active(CurrentList->GetNewObjectID(), true);
    return CurrentList->GetNewObjectID();
}

void Object_Manager::Delete(int id) {
    Active(id, false);
    CurrentList->RemoveNode(id);
}

void Object_Manager::DeleteActive() {
    // Oldest first: the current object then moves on to another at most twice, not once for each.
    const std::vector<int> selection = Selection();
    std::for_each(selection.rbegin(), selection.rend(), [&](int id) { Delete(id); });
}

void Object_Manager::Purge() {
    DeactivateAllo();
    CurrentList->PurgeList();
}

std::vector<int> Object_Manager::GetIDS() const {
    std::vector<int> ids;
    const Object_NURBS* head = CurrentList->GetHead();
    for (int id = head ? head->ID : 0; id != 0; id = CurrentList->GetNext(id)) ids.push_back(id);
    return ids;
}

void Object_Manager::Active(int id, bool on) {
    Object_NURBS* object = Find(id);
    if (!object || object->IsSelected() == on) return;
    object->SelectedAt = on ? ++Selections : 0;
    if (!on && id == CurrentID) CurrentID = NewestSelected();
}

bool Object_Manager::Active(int id) const {
    const Object_NURBS* object = Find(id);
    return object && object->IsSelected();
}

void Object_Manager::DeactivateAllo() {
    const std::vector<int> selection = Selection();  // oldest first, as in DeleteActive
    std::for_each(selection.rbegin(), selection.rend(), [&](int id) { Active(id, false); });
}

std::vector<int> Object_Manager::Selection() const {
    std::vector<const Object_NURBS*> selected;
    for (const Object_NURBS& object : *CurrentList)
        if (object.IsSelected()) selected.push_back(&object);
    std::ranges::sort(selected, std::ranges::greater{}, &Object_NURBS::SelectedAt);
    std::vector<int> ids;
    for (const Object_NURBS* object : selected) ids.push_back(object->ID);
    return ids;
}

int Object_Manager::NewestSelected() const {
    const Object_NURBS* newest = nullptr;
    for (const Object_NURBS& object : *CurrentList)
        if (object.IsSelected() && (!newest || object.SelectedAt > newest->SelectedAt)) newest = &object;
    return newest ? newest->ID : 0;
}
