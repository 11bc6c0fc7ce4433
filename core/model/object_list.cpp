/*
 * Owns the objects in a list and finds them through a map from id to list position, which Push,
 * RemoveNode and PurgeList keep in step.
 */
#include "core/model/object_list.h"

#include <algorithm>

Object_NURBS& Object_List::Push(int copiedId) {
    // A copied id can lift the counter: after 3, copying 10 makes the next new id 11. PurgeList
    // leaves the counter alone, so old ids don't return.
    Counter = std::max(Counter + 1, copiedId);
    LastID = copiedId != 0 ? copiedId : Counter;
    Nodes.emplace_front().ID = LastID;
    NodeById[LastID] = Nodes.begin();
    return Nodes.front();
}

Object_NURBS* Object_List::GetObjectPtr(int id) {
    const auto found = NodeById.find(id);
    return found == NodeById.end() ? nullptr : &*found->second;
}

int Object_List::GetNext(int id) const {
    const auto found = NodeById.find(id);
    if (found == NodeById.end()) return 0;
    const auto next = std::next(found->second);
    return next == Nodes.end() ? 0 : next->ID;
}

void Object_List::RemoveNode(int id) {
    if (const auto entry = NodeById.extract(id)) Nodes.erase(entry.mapped());
}

void Object_List::PurgeList() {
    Nodes.clear();
    NodeById.clear();
}
