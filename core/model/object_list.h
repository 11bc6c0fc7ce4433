// The container that owns scene objects and gives them their ids.
#pragma once

#include <list>
#include <unordered_map>

#include "core/model/object_nurbs.h"

/// Newest object first. Ids start at 1 and are never given twice.
class Object_List {
public:
    Object_List() = default;
    Object_List(const Object_List&) = delete;
    Object_List& operator=(const Object_List&) = delete;

    /// Puts a new, empty object at the head. A copy of an object of another list passes that object's id.
    Object_NURBS& Push(int copiedId = 0);
    /// The id of the object pushed last.
    int GetNewObjectID() const { return LastID; }

    /// The newest object, or null.
    Object_NURBS* GetHead() { return Nodes.empty() ? nullptr : &Nodes.front(); }
    /// Null if no object has the id.
    Object_NURBS* GetObjectPtr(int id);
    /// The id of the object after this one; 0 at the end.
    int GetNext(int id) const;

    void RemoveNode(int id);
    void PurgeList();

    auto begin() { return Nodes.begin(); }
    auto end() { return Nodes.end(); }
    auto begin() const { return Nodes.begin(); }
    auto end() const { return Nodes.end(); }
    int size() const { return std::ssize(Nodes); }

private:
    using ObjectNode = std::list<Object_NURBS>::iterator;

    int Counter = 0;
    int LastID = 0;
    std::list<Object_NURBS> Nodes;
    std::unordered_map<int, ObjectNode> NodeById;
};
