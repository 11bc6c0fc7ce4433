// How each worker comes by a private copy of the scene.
//
// A ray test leaves its result in the objects, so workers can't share them. The manager through which a scene
// is built therefore holds nothing itself: it repeats every call on its leaves, one for each worker.
#pragma once

#include <vector>

#include "raytracer/cache_line.h"
#include "raytracer/list.h"

/// The base of `Manager`, whose leaves keep their elements in an `ElementList`.
template <class Manager, class ElementList>
class alignas(CacheLine) PRT_Manager {
public:
    std::vector<Manager> Subs;  ///< The leaves; none if this manager is a leaf itself.

    explicit PRT_Manager(int subCount = 0) : Subs(subCount) {}

protected:
    /// Puts a new element of the class `Kind` into every leaf.
    template <class Kind>
    void Create(const auto&... arguments) {
        if (Subs.empty()) List.Push(std::make_unique<Kind>(arguments...));
        for (PRT_Manager& sub : Subs) sub.Create<Kind>(arguments...);
    }

    /// Calls `change` with every leaf's element of that id, if there is one.
    void Change(int id, const auto& change) {
        if (auto* element = List.Find(id)) change(*element);
        for (PRT_Manager& sub : Subs) sub.Change(id, change);
    }

    ElementList List;  ///< Empty unless this manager is a leaf.
};
