/*
 * Keeps the materials in a list, newest first, and a map from each id to the newest material that
 * has it. List iterators stay valid while other nodes come and go, so the map can hold them.
 * Create and Remove must keep the two in step, since lookups go through the map while GetNext
 * walks the list.
 */
#include "core/model/material_list.h"

#include <algorithm>
#include <limits>

void MaterialList::Create(int id, std::string_view name) {
    Nodes.push_front({id, std::string(HeldName(name))});
    NodeById[id] = Nodes.begin();
}

int MaterialList::Create(std::string_view name) {
    const int id = GetFreeID();
    Create(id, name);
    return id;
}

int MaterialList::GetFreeID() const {
    // Ids below 1 don't count: with only -5 in use the next id is 1, with 3 and 7 it is 8.
    const int largest = NodeById.empty() ? 0 : std::max(NodeById.rbegin()->first, 0);
    if (largest < std::numeric_limits<int>::max()) return largest + 1;
    int id = 1;
    while (Contains(id)) ++id;
    return id;
}

void MaterialList::Remove(int id) {
    if (const auto entry = NodeById.extract(id)) {
        Nodes.erase(entry.mapped());
        // The search starts at the newest, so of several hidden materials the one created last
        // comes back into view.
        const auto hidden = std::ranges::find(Nodes, id, &MaterialNode::ID);
        if (hidden != Nodes.end()) NodeById[id] = hidden;
    }
    Current = Nodes.empty() ? 0 : Nodes.front().ID;
}

// Unknown ids share one default, so writing through the reference for one of them changes the
// colour of all.
Rgb& MaterialList::Diff(int id) {
    MaterialNode* material = Find(id);
    return material ? material->Diffuse : DefaultDiffuse;
}

Rgb& MaterialList::Spec(int id) {
    MaterialNode* material = Find(id);
    return material ? material->Specular : DefaultSpecular;
}

std::string_view MaterialList::Name(int id) const {
    const MaterialNode* material = Find(id);
    return material ? std::string_view(material->Name) : "None";
}

void MaterialList::SetName(int id, std::string_view name) {
    if (MaterialNode* material = Find(id)) material->Name = HeldName(name);
}

bool MaterialList::GetHead(int& id) const {
    if (Nodes.empty()) return false;
    id = Nodes.front().ID;
    return true;
}

// The walk looks `id` up again, so step past a material before removing it.
bool MaterialList::GetNext(int& id) const {
    const auto found = NodeById.find(id);
    if (found == NodeById.end()) return false;
    for (auto next = std::next(found->second); next != Nodes.end(); ++next) {
        // Stepping onto a hidden material would send the walk back to the one that hides it.
        if (Find(next->ID) != &*next) continue;
        id = next->ID;
        return true;
    }
    return false;
}

MaterialList::MaterialNode* MaterialList::Find(int id) const {
    const auto found = NodeById.find(id);
    return found == NodeById.end() ? nullptr : &*found->second;
}
