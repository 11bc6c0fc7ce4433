// The named materials of a scene.
#pragma once

#include <list>
#include <map>
#include <string>
#include <string_view>

#include "core/math/rgb.h"
#include "core/model/name.h"

/// Newest material first. Of two materials with one id, the newer hides the older. Create and SetName keep as
/// much of a name as the scene holds.
class MaterialList {
public:
    static constexpr Rgb InitialColor = Grey(192);

    Rgb DefaultDiffuse = InitialColor;  ///< The colours of an id that names no material.
    Rgb DefaultSpecular = InitialColor;
    int Current = 0;  ///< The material chosen last; 0 for none.

    MaterialList() = default;
    MaterialList(const MaterialList&) = delete;
    MaterialList& operator=(const MaterialList&) = delete;

    void Create(int id, std::string_view name);
    /// Creates a material with the id that GetFreeID gives, and returns that id.
    int Create(std::string_view name);
    /// One more than the largest id in use; the smallest free one if no int is left above that.
    int GetFreeID() const;
    bool Contains(int id) const { return NodeById.contains(id); }
    /// Afterwards the newest material is current, or none if no material is left.
    void Remove(int id);

    /// The colour to read or write; the default colour if no material has the id.
    Rgb& Diff(int id);
    Rgb& Spec(int id);

    /// "None" if no material has the id. Valid until the material is renamed or removed.
    std::string_view Name(int id) const;
    std::string GetName(int id) const { return std::string(Name(id)); }
    void SetName(int id, std::string_view name);

    /// The walk over all ids: `for (bool more = GetHead(id); more; more = GetNext(id))`.
    bool GetHead(int& id) const;
    bool GetNext(int& id) const;

private:
    struct MaterialNode {
        int ID;
        std::string Name;
        Rgb Diffuse = InitialColor;
        Rgb Specular = InitialColor;
    };

    MaterialNode* Find(int id) const;

    std::list<MaterialNode> Nodes;
    std::map<int, std::list<MaterialNode>::iterator> NodeById;
};
